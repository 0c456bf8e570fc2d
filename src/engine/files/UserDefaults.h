// A few named values that last from run to run, in the writable directory. Any thread may use them.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine::userDefaults {

std::string getString(std::string_view key, std::string_view fallback = {});
int getInt(std::string_view key, int fallback = 0);
bool getBool(std::string_view key, bool fallback = false);

/// Writes the file at once.
void set(std::string_view key, Value value);

}  // namespace engine::userDefaults

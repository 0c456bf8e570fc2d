// The engine's values to and from JSON, by the same rules as `ZrObject`, and as URL parameters.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/core/JsonFwd.h"

namespace tarvo {

/// Compact JSON; "null" for anything but a map or a list. Empty values and integer-keyed maps become null.
std::string convertValueToJsonString(const engine::Value& value);
void convertValueToJson(const engine::Value& value, JsonValue& json, JsonAllocator& allocator);
/// Sets `json` from a scalar and gives 0; gives 1 for a list or a map, which is left to the caller.
int setValue(JsonValue& json, const engine::Value& value, JsonAllocator& allocator);

/// An integer too large for an int becomes an unsigned value, and one too small a double.
engine::Value convertJsonToValueMap(const JsonValue& json);
/// The empty value unless the text is JSON with an object or an array at the root.
engine::Value convertStringJsonToValueMap(std::string_view text);

/// "key=value" pairs joined by "&"; nothing is escaped.
std::string convertMapToUrlParmams(const engine::ValueMap& map);

inline bool hasKey(const engine::ValueMap& map, std::string_view key) { return map.contains(key); }

}  // namespace tarvo

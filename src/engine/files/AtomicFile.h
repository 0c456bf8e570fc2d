// Replaces a file in one step, so that a kill or a full disk leaves the old one whole.
#pragma once

#include <string>
#include <string_view>

namespace engine::files {

/// `path` is a full path in a folder that exists. Only the user can read the new file. Any thread may call
/// it.
bool writeAtomically(const std::string& path, std::string_view bytes);

}  // namespace engine::files

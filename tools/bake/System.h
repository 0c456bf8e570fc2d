// The baker's use of the machine: files, outside tools and cores.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bake {

std::string readFile(const std::string& path);

/// Makes the folders on the way. A reader sees the old file or the new one, never a part.
void writeFile(const std::string& path, const std::string& bytes);

/// Runs a program, without a shell, on `input` and returns what it printed; `environment` holds "NAME=value"
/// settings to add. Throws with the program's own complaint when it fails.
std::string runTool(const std::vector<std::string>& command, const std::string& input = "",
                    const std::vector<std::string>& environment = {});

/// Calls `work` for each index below `count` on every core, and rethrows the error of the lowest that failed.
void inParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake

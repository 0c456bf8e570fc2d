// Saving what the screen shows.
#pragma once

#include <functional>
#include <string>

namespace engine {

/// Writes the next frame as a PNG of that name in the writable directory, then tells how it went.
void captureScreen(const std::string& fileName,
                   std::function<void(bool written, const std::string& path)> done);

}  // namespace engine

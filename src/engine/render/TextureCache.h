// Picture files, each decoded once. Main thread only.
#pragma once

#include <string_view>

#include "engine/render/Texture.h"

namespace engine::textures {

/// Nothing, and a log line, when the file is missing or is not a sound picture. A picture read now whose
/// longer side is above `largestSide` is shrunk to it; one already held is given as it is.
Shared<Texture> load(std::string_view file, int largestSide = Image::kLargestSide);

/// The next `load` reads the file again. Whatever shows the old texture keeps it.
void drop(std::string_view file);

/// Frees the textures that nothing but the cache holds.
void dropUnused();
void dropAll();

}  // namespace engine::textures

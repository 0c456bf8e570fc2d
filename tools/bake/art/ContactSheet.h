// A page of pictures at full size with their names, for looking over a family at once.
#pragma once

#include <string>
#include <vector>

#include "bake/art/Rasteriser.h"

namespace bake {

/// The page as a PNG.
std::string contactSheet(const std::vector<const Raster*>& rasters, const Rasteriser& rasteriser);

}  // namespace bake

// What the readers of atlases, skeletons and bitmap fonts have in common: a file that names a sheet.
#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"

namespace engine::atlas {

/// The picture called `sheet` in the folder where `file` is found.
Shared<Texture> loadSheet(std::string_view file, std::string_view sheet);

/// Nothing when the rectangle is empty or leaves the sheet.
Shared<SpriteFrame> frameWithin(const Shared<Texture>& sheet, int x, int y, int width, int height);

}  // namespace engine::atlas

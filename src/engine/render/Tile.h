// A part of a texture and the place where a node shows it.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

struct Tile {
  Rect source;  // pixels from the texture's top left, y down; a negative side runs backwards
  Rect place;   // the node's points

  constexpr Tile mirrored(bool x, bool y) const {
    const Size size = source.size;
    return {{source.origin + size.at({x ? 1.f : 0.f, y ? 1.f : 0.f}),
             {x ? -size.width : size.width, y ? -size.height : size.height}},
            place};
  }
};

}  // namespace engine

// The corners that everything flat is drawn from.
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

struct Vertex {
  Vec2 position;
  Vec2 uv;     // fractions of the texture, from its top left
  Color tint;  // premultiplied
};

/// Corners in order round the edge. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

constexpr Color premultiplied(Color color) { return color * Color{color.a, color.a, color.a}; }

}  // namespace engine

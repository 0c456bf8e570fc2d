// The textured triangles of a solid, read from a Wavefront OBJ file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Shared.h"

namespace engine {

/// Three rows: where a solid's own x, y and z axes point. On screen x is right, y up and z towards the eye.
using Orientation = std::array<float, 9>;
constexpr Orientation kUnturned{1, 0, 0, 0, 1, 0, 0, 0, 1};

class Mesh : public RefCounted {
 public:
  struct Point {
    std::array<float, 3> position;
    Vec2 uv;  // from the texture's top left
  };

  /// Each file is read once. Nothing, and a log line, when it is missing, damaged or too large.
  static Shared<Mesh> load(std::string_view file);

  Mesh(std::vector<Point> points, std::vector<uint16_t> indices);

  const std::vector<Point>& points() const { return points_; }
  /// Three to a triangle, counter-clockwise seen from outside.
  const std::vector<uint16_t>& indices() const { return indices_; }
  /// Of the smallest sphere about the origin that holds the mesh.
  float radius() const { return radius_; }

 private:
  std::vector<Point> points_;
  std::vector<uint16_t> indices_;
  float radius_ = 0;
};

}  // namespace engine

/*
 * Reads a Wavefront OBJ file into points and 16-bit triangle indices, and caches the mesh by
 * resolved path. `load` looks in the cache, then has `parse` check each corner through `pointAt`,
 * merge equal corners and cut the faces into triangles. One bad corner or too many points refuses
 * the whole mesh.
 */
#include "engine/render/Mesh.h"

#include <tiny_obj_loader.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr size_t kLargestMeshFile = size_t{8} << 20;
constexpr size_t kMostPoints = std::numeric_limits<uint16_t>::max();

struct MeshesByPath : std::map<std::string, Shared<Mesh>> {};

std::optional<Mesh::Point> pointAt(const tinyobj::attrib_t& lists, const tinyobj::index_t& corner) {
  // A negative index, as for a corner without a uv, turns into a huge one here and so fails the
  // range check below.
  const auto position = static_cast<size_t>(corner.vertex_index);
  const auto uv = static_cast<size_t>(corner.texcoord_index);
  if (position >= lists.vertices.size() / 3 || uv >= lists.texcoords.size() / 2) return std::nullopt;
  const float* xyz = &lists.vertices[position * 3];
  // OBJ counts v from the bottom, a `uv` from the top: 0.25 becomes 0.75.
  return Mesh::Point{{xyz[0], xyz[1], xyz[2]}, {lists.texcoords[uv * 2], 1 - lists.texcoords[uv * 2 + 1]}};
}

Shared<Mesh> parse(const std::string& text) {
  // The library's own triangulation would follow indices before we have checked them.
  tinyobj::ObjReaderConfig config;
  config.triangulate = false;
  tinyobj::ObjReader reader;
  if (!reader.ParseFromString(text, "", config)) return nullptr;

  std::vector<Mesh::Point> points;
  std::vector<uint16_t> indices;
  // A point is a position with a uv, so a position used with two uvs gives two points.
  std::map<std::pair<int, int>, uint16_t> known;
  for (const tinyobj::shape_t& shape : reader.GetShapes()) {
    std::vector<uint16_t> corners;
    for (const tinyobj::index_t& corner : shape.mesh.indices) {
      const auto point = pointAt(reader.GetAttrib(), corner);
      // Checked before a point is added, so that `points.size()` fits the 16-bit index.
      if (!point || points.size() == kMostPoints) return nullptr;
      const auto [entry, isNew] =
          known.try_emplace({corner.vertex_index, corner.texcoord_index}, points.size());
      if (isNew) points.push_back(*point);
      corners.push_back(entry->second);
    }
    size_t first = 0;
    for (const size_t count : shape.mesh.num_face_vertices) {
      // A fan about the first corner: a face 0 1 2 3 gives 0 1 2 and 0 2 3, in the file's winding.
      for (size_t i = first + 2; i < first + count; ++i) {
        indices.insert(indices.end(), {corners[first], corners[i - 1], corners[i]});
      }
      first += count;
    }
  }
  if (indices.empty()) return nullptr;
  return make<Mesh>(std::move(points), std::move(indices));
}

}  // namespace

Shared<Mesh> Mesh::load(std::string_view file) {
  auto& cache = immortal<MeshesByPath>();
  const std::string path = files::resolve(file);
  if (const auto found = cache.find(path); found != cache.end()) return found->second;

  const auto text = files::read(file, kLargestMeshFile);
  // A failure is not kept, so the next call tries the file again.
  if (Shared<Mesh> mesh = text ? parse(*text) : nullptr) return cache[path] = mesh;
  log("Cannot load mesh %s: it is %s", std::string(file).c_str(), text ? "damaged" : "missing or too large");
  return nullptr;
}

Mesh::Mesh(std::vector<Point> points, std::vector<uint16_t> indices)
    : points_(std::move(points)), indices_(std::move(indices)) {
  for (const Point& point : points_) {
    radius_ = std::max(radius_, std::hypot(point.position[0], point.position[1], point.position[2]));
  }
}

}  // namespace engine

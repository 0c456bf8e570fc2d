// What one pass is to paint, gathered into as few draw calls as keep the picture the same. Lengths are
// pixels.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

/// Everything that two quads must share to go into one draw call.
struct DrawState {
  enum class Output : uint8_t { Blend, Replace, RaiseStencil, LowerStencil };

  Texture* texture = nullptr;  // none for plain colour
  Filter filter = Filter::Smooth;
  Output output = Output::Blend;
  uint8_t stencilLevel = 0;  // only pixels inside this many stencils are touched
  Rect scissor;

  bool operator==(const DrawState&) const = default;
  bool writesStencil() const { return output == Output::RaiseStencil || output == Output::LowerStencil; }
};

struct PlacedMesh {
  Shared<Mesh> mesh;
  Orientation orientation = kUnturned;
  Transform toPixels;
  Color tint;  // premultiplied
};

/// One draw call: quads, or else one mesh.
struct Batch {
  DrawState state;
  Shared<Texture> texture;  // keeps that of `state` alive
  std::vector<Quad> quads;
  PlacedMesh solid;
  std::vector<Rect> areas;  // of each thing added
  Rect bounds;              // of them all
};

class DrawList {
 public:
  /// The list that takes a few quads lying within `area`.
  std::vector<Quad>& quadsFor(const DrawState& state, const Rect& area);
  void addMesh(const DrawState& state, const Rect& area, PlacedMesh solid);

  std::span<const Batch> batches() const { return {batches_.data(), used_}; }
  bool usesStencil() const;
  /// Lets go of textures and meshes, but keeps its memory for the next frame.
  void clear();

 private:
  Batch* findBatchToJoin(const DrawState& state, const Rect& area);
  Batch& startBatch(const DrawState& state, const Rect& area);

  std::vector<Batch> batches_;
  size_t used_ = 0;
};

}  // namespace engine

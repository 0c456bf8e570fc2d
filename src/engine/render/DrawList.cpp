#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

/// Both bound the search for an earlier batch, which would otherwise be quadratic in a crowded scene.
constexpr size_t kMostBatchesPassed = 48;
constexpr size_t kMostAreasCompared = 64;

/// Unlike `Rect::intersects`, a shared edge is no overlap.
bool overlap(const Rect& a, const Rect& b) {
  return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

bool overlap(const Batch& batch, const Rect& area) {
  if (!overlap(batch.bounds, area)) return false;
  return batch.areas.size() > kMostAreasCompared ||
         std::ranges::any_of(batch.areas, [&](const Rect& other) { return overlap(other, area); });
}

}  // namespace

std::vector<Quad>& DrawList::quadsFor(const DrawState& state, const Rect& area) {
  Batch* batch = findBatchToJoin(state, area);
  if (!batch) return startBatch(state, area).quads;
  batch->areas.push_back(area);
  batch->bounds = batch->bounds.unionWith(area);
  return batch->quads;
}

void DrawList::addMesh(const DrawState& state, const Rect& area, PlacedMesh solid) {
  startBatch(state, area).solid = std::move(solid);
}

// Something may be painted before its turn so long as it overlaps nothing that it thereby overtakes.
Batch* DrawList::findBatchToJoin(const DrawState& state, const Rect& area) {
  for (size_t passed = 0; passed < std::min(used_, kMostBatchesPassed); ++passed) {
    Batch& batch = batches_[used_ - 1 - passed];
    if (batch.state == state && !batch.solid.mesh) return &batch;
    if (state.writesStencil() || batch.state.writesStencil() || overlap(batch, area)) break;
  }
  return nullptr;
}

Batch& DrawList::startBatch(const DrawState& state, const Rect& area) {
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.state = state;
  batch.texture = state.texture;
  batch.areas.assign(1, area);
  batch.bounds = area;
  return batch;
}

bool DrawList::usesStencil() const {
  return std::ranges::any_of(batches(), [](const Batch& batch) { return batch.state.writesStencil(); });
}

void DrawList::clear() {
  for (Batch& batch : std::span(batches_.data(), std::exchange(used_, 0))) {
    batch.texture = nullptr;
    batch.solid.mesh = nullptr;
    batch.quads.clear();
  }
}

}  // namespace engine

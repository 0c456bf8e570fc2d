/*
 * Draws a node tree once into a texture and then shows that texture, keeping the scale it was
 * taken at to tell when it is stale.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

namespace engine {

RenderTexture::RenderTexture(Size size) {
  setAnchor(anchor::kCenter);
  Node::setContentSize(size);
}

void RenderTexture::capture(Renderer& renderer, Node& content) {
  snapshot_ = renderer.drawToTexture(ownSize(), [&] { content.visit(renderer, {}); });
  pixelsPerPoint_ = view().pixelsPerPoint();
}

bool RenderTexture::isOutdated() const { return snapshot_ && pixelsPerPoint_ != view().pixelsPerPoint(); }

void RenderTexture::draw(Renderer& renderer, const Transform& toWorld) {
  if (!snapshot_) return;
  // The rendered texture has its bottom row first, so it is mirrored vertically to stand upright.
  const Tile bottomUp = Tile{snapshot_->pixelRect(), {{}, ownSize()}}.mirrored(false, true);
  renderer.drawPicture(*snapshot_, bottomUp, toWorld, displayColor());
}

}  // namespace engine

/*
 * Draws a node's picture and children through a stencil, which gets the same world transform as a
 * child would and so moves with the node.
 */
#include "engine/scene/StencilClip.h"

#include "engine/render/Renderer.h"

namespace engine {

void StencilClip::visit(Renderer& renderer, const Transform& parentToWorld) {
  if (!stencil_ || !isVisible()) return Node::visit(renderer, parentToWorld);
  const Transform toWorld = parentToWorld * toParent();
  renderer.clipToStencil([&] { stencil_->visit(renderer, toWorld); },
                         [&] { drawWithChildren(renderer, toWorld); });
}

}  // namespace engine

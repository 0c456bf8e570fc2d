// A node whose children show only where another node, the stencil, draws.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The stencil is placed as a child would be, but is not one and is never seen. Its shapes count, not its
/// colours: a sprite clips to its whole rectangle. Without a stencil nothing is clipped. To clip to an
/// upright rectangle, override `visit` and use `Renderer::pushScissor`, which is cheaper.
class StencilClip : public Node {
 public:
  explicit StencilClip(Shared<Node> stencil = nullptr) : stencil_(std::move(stencil)) {}
  static Shared<StencilClip> create(Shared<Node> stencil) { return make<StencilClip>(std::move(stencil)); }

  Node* stencil() const { return stencil_.get(); }
  void setStencil(Shared<Node> stencil) { stencil_ = std::move(stencil); }

  void visit(Renderer& renderer, const Transform& parentToWorld) override;

 private:
  Shared<Node> stencil_;
};

}  // namespace engine

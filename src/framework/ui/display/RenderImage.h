// Shows a snapshot of a content node, taken on request and again when the old one may have gone stale.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/RenderTexture.h"

namespace tarvo {

class RenderImage : public engine::RenderTexture {
 public:
  explicit RenderImage(engine::Size size);
  static engine::Shared<RenderImage> create(engine::Size size) { return engine::make<RenderImage>(size); }

  /// Not a child, though it enters and leaves the scene with this node.
  Node* getContent() const { return content_.get(); }
  void setContent(engine::Shared<Node> content);
  /// Takes the snapshot when this node is next drawn.
  void render() { renderPending_ = static_cast<bool>(content_); }

  void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

 protected:
  ~RenderImage() override;
  void onEnter() override;
  void onExit() override;
  /// A phone may discard textures while the app is away; they are drawn again on its return.
  virtual void listenToBackground() {}
  virtual void listenToForeground() { render(); }

 private:
  engine::Shared<Node> content_;
  bool renderPending_ = false;
  engine::Subscription background_;
  engine::Subscription foreground_;
};

}  // namespace tarvo

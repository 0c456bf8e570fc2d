// A node that shows a snapshot of other nodes, which then cost one picture a frame however many they are.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Anchored in its middle. The snapshot is always 8-bit RGBA, and content that needs a stencil gets one.
class RenderTexture : public Node {
 public:
  explicit RenderTexture(Size size = {});
  static Shared<RenderTexture> create(Size size) { return make<RenderTexture>(size); }

  /// Replaces the snapshot by `content` on a transparent ground, placed from this node's bottom-left corner
  /// as a child would be. Call it from `visit`.
  void capture(Renderer& renderer, Node& content);

  /// Whether the window has changed size since the snapshot was taken, so that a new one would be sharper.
  bool isOutdated() const;

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  Shared<Texture> snapshot_;
  float pixelsPerPoint_ = 0;  // of the snapshot
};

}  // namespace engine

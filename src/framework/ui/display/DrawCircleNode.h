// A filled rectangle with rounded corners, of the node's size.
#pragma once

#include "engine/scene/Node.h"

namespace tarvo {

/// Its parts overlap, so it is for opaque colours and stencils.
class DrawCircleNode : public engine::Node {
 public:
  static engine::Shared<DrawCircleNode> create() { return engine::make<DrawCircleNode>(); }

  engine::Color getDrawColor() const { return drawColor_; }
  void setDrawColor(engine::Color color) { drawColor_ = color; }
  float getBorderRadius() const { return borderRadius_; }
  void setBorderRadius(float radius) { borderRadius_ = radius; }

 protected:
  void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

 private:
  engine::Color drawColor_ = engine::color::kWhite;
  float borderRadius_ = 0;
};

}  // namespace tarvo

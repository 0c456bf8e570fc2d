// A picture uncovered like a clock face, clockwise from twelve.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Anchored in its middle, and of its picture's size.
class RadialProgress : public Node {
 public:
  explicit RadialProgress(Shared<SpriteFrame> frame);
  /// Nothing without a frame.
  static Shared<RadialProgress> create(Shared<SpriteFrame> frame);

  /// From 0, where it starts, to 100.
  float percentage() const { return percentage_; }
  void setPercentage(float percentage);
  /// An action, to be run on this node, that takes it from its percentage then to the given one.
  Shared<Action> progressTo(float seconds, float percentage);

  /// Uncovers counter-clockwise instead.
  void setReversed(bool reversed) { reversed_ = reversed; }

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  Shared<SpriteFrame> frame_;
  float percentage_ = 0;
  bool reversed_ = false;
};

}  // namespace engine

// A track with a fill that grows along it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"

namespace tarvo {

/// Positioned by its anchor. Both pictures fade with it.
class ProgressBar : public engine::Layer {
 public:
  ProgressBar() { setIgnoresAnchor(false); }
  static engine::Shared<ProgressBar> create() { return engine::create<ProgressBar>(); }

  /// From 0, which hides the fill, to 1. The fill is never shorter than a fifth, to keep its ends round.
  void setValue(float share);
  void setContentSize(engine::Size size) override;

  engine::NineSliceSprite* getBackground() const { return background_.get(); }
  void setBackground(engine::Shared<engine::NineSliceSprite> track);
  engine::NineSliceSprite* getForceGround() const { return forceGround_.get(); }
  void setForceGround(engine::Shared<engine::NineSliceSprite> fill);
  bool isSlideHorizontal() const { return slideHorizontal_; }
  void setSlideHorizontal(bool horizontal);

 private:
  void layOut();

  engine::Shared<engine::NineSliceSprite> background_;
  engine::Shared<engine::NineSliceSprite> forceGround_;
  bool slideHorizontal_ = true;
  float share_ = 1;
};

}  // namespace tarvo

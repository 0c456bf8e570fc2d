// The base of the selector's two pads: a picture on which a touch sets a value.
#pragma once

#include "engine/scene/Sprite.h"
#include "framework/ui/controls/ViewControl.h"

namespace kavo {

class iSelector : public tarvo::ViewControl {
 public:
  static constexpr float kSide = 455;  // layout units

  bool init() override;

  virtual void reset() = 0;
  /// `point` is in the pad's coordinates.
  virtual void updateValue(engine::Vec2 point) = 0;

 protected:
  virtual engine::Shared<engine::Sprite> getCenterBackground() = 0;
  /// Adds what shows the value; false when a picture is missing.
  virtual bool addAnchorNode() = 0;
};

}  // namespace kavo

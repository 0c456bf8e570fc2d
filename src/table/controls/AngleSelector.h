// The elevation pad: a quarter dial whose needle is the cue, raised from 0 to 90 degrees.
#pragma once

#include "engine/scene/Label.h"
#include "table/controls/iSelector.h"

namespace kavo {

class AngleSelector : public iSelector {
 public:
  static constexpr float kStartAngle = 30;

  static engine::Shared<AngleSelector> create() { return engine::create<AngleSelector>(); }

  float getValue() const { return angle_; }
  /// Where the needle turns, in the pad's coordinates.
  static engine::Vec2 getPivot();
  void setAngle(float degrees) { updateValue(degrees); }
  void reset() override { setAngle(kStartAngle); }
  /// Points the needle at the touch.
  void updateValue(engine::Vec2 point) override;
  void updateValue(float degrees);

 protected:
  engine::Shared<engine::Sprite> getCenterBackground() override;
  bool addAnchorNode() override;

 private:
  engine::Sprite* needle_ = nullptr;
  engine::Label* label_ = nullptr;
  float angle_ = 0;
};

}  // namespace kavo

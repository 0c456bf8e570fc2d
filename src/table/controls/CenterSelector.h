// The spin pad: the cue ball's face, with a mark where the cue will strike it.
#pragma once

#include "table/controls/iSelector.h"

namespace kavo {

class CenterSelector : public iSelector {
 public:
  static engine::Shared<CenterSelector> create() { return engine::create<CenterSelector>(); }

  /// A point of the unit disc, x right and y up.
  engine::Vec2 getCenter() const { return offset_ / reach(); }
  void setCenter(engine::Vec2 center) { moveMark(center * reach()); }
  void reset() override { setCenter({}); }
  void updateValue(engine::Vec2 point) override;
  /// How far the mark can go from the middle and still lie on the face.
  float reach() const { return (width() - mark_->width()) / 2; }

 protected:
  engine::Shared<engine::Sprite> getCenterBackground() override;
  bool addAnchorNode() override;

 private:
  void moveMark(engine::Vec2 offset);

  engine::Sprite* mark_ = nullptr;
  engine::Rect limit_;
  engine::Vec2 offset_;
};

}  // namespace kavo

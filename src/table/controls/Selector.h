// The popup for spin and elevation. One pad is large and takes the touch; a tap on the small one swaps them,
// and lifting the finger anywhere else closes the popup.
#pragma once

#include "table/controls/AngleSelector.h"
#include "table/controls/CenterSelector.h"

namespace kavo {

/// It is in the scene only while shown, so its owner keeps it. Load the atlas "control" first.
class Selector : public tarvo::ViewControl {
 public:
  static engine::Shared<Selector> create() { return engine::create<Selector>(); }
  bool init() override;

  void show();
  void hide();
  /// Back to no spin and the usual elevation.
  void reset();
  /// Makes this pad the large one.
  void setCenterArea(iSelector* pad);

  /// The point struck, in the unit disc: x right, y up.
  engine::Vec2 getCenter() const { return spinPad_->getCenter(); }
  /// The elevation, from 0 to 90 degrees.
  float getValue() const { return elevationPad_->getValue(); }

  /// The large pad, which takes the touch.
  iSelector* getCenterArea() const { return activePad_; }
  CenterSelector* getSpinPad() const { return spinPad_; }
  AngleSelector* getElevationPad() const { return elevationPad_; }

  bool onLogicBegan(const engine::Touch& touch) override;
  void onLogicMoved(const engine::Touch& touch) override;
  void onLogicEnded(const engine::Touch& touch) override;
  void onLogicCancelled(const engine::Touch& touch) override;

 private:
  iSelector* sidePad() const;
  engine::Vec2 sidePlace() const;

  AngleSelector* elevationPad_ = nullptr;
  CenterSelector* spinPad_ = nullptr;
  iSelector* activePad_ = nullptr;
  bool inside_ = false;  // the current touch began on the active pad
};

}  // namespace kavo

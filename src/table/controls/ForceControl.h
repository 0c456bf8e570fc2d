// The power bar: pull along it to choose the power, let go to shoot.
#pragma once

#include <functional>

#include "engine/scene/Sprite.h"
#include "framework/ui/controls/ViewControl.h"

namespace kavo {

class ForceControlDelegate {
 public:
  virtual bool allowTouchForce() = 0;

 protected:
  ~ForceControlDelegate() = default;
};

/// The values are those of the "cuePos" setting.
enum class LayoutType { Left = 0, Bottom = 1 };

/// The drag phases fire with the new power, and the up phases with that of the last move. It is positioned by
/// its middle, in a parent that has the screen's origin. Load the atlas "control" first.
class ForceControl : public tarvo::ViewControl {
 public:
  static engine::Shared<ForceControl> create() { return engine::create<ForceControl>(); }
  bool init() override;

  ForceControlDelegate* getDelegate() const { return delegate_; }
  void setDelegate(ForceControlDelegate* delegate) { delegate_ = delegate; }
  /// From 0 to 1.
  float getPercent() const { return percent_; }
  void setPercent(float percent) { percent_ = percent; }

  // These take effect at `setNeedLayout`.

  LayoutType getLayoutType() const { return layoutType_; }
  void setLayoutType(LayoutType type) { layoutType_ = type; }
  engine::Vec2 getLeftPos() const { return leftPos_; }
  void setLeftPos(engine::Vec2 position) { leftPos_ = position; }
  engine::Vec2 getBottomPos() const { return bottomPos_; }
  void setBottomPos(engine::Vec2 position) { bottomPos_ = position; }
  void setNeedLayout() { layoutSubview(); }

  /// Slides in against the screen's edge, or out past it. Once sent away it takes no touch, and one that it
  /// has does not shoot.
  void show(bool on);

  /// Shows the power of a pull, which is where the touch began less where it is.
  void updateCueForce(engine::Vec2 pull);
  /// The power that a pull stands for.
  float getOrignal(engine::Vec2 pull) const;
  void updateCue(float percent) { percent_ = percent; }
  /// Springs back to no power.
  void Animate();
  void execute(const std::function<void(ForceControl*)>& invocation) { invocation(this); }

  void update(float seconds) override;
  bool onLogicBegan(const engine::Touch& touch) override;
  void onLogicMoved(const engine::Touch& touch) override;
  void onLogicEnded(const engine::Touch& touch) override;
  void onLogicCancelled(const engine::Touch& touch) override;

 private:
  void layoutSubview();
  void showPower(float percent);
  bool isUpright() const { return layoutType_ == LayoutType::Left; }

  ForceControlDelegate* delegate_ = nullptr;  // the screen; outlives the bar
  LayoutType layoutType_ = LayoutType::Left;
  engine::Vec2 leftPos_;
  engine::Vec2 bottomPos_;
  float percent_ = 0;
  float springSpeed_ = 0;    // of the power, per second
  engine::Vec2 touchStart_;  // in the world
  bool sentAway_ = false;

  engine::Shared<engine::SpriteFrame> wholeCue_;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* bar_ = nullptr;
  engine::Sprite* fill_ = nullptr;  // what is left of the cue
};

}  // namespace kavo

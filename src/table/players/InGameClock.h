// The ring beside a player that counts the turn's time down: it empties in three stages, turns from green to
// red, and near the end ticks and buzzes.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/Sprite.h"

namespace kavo {

/// Positioned by its middle, and the size of its frame. It starts empty and hidden; `run` shows it.
class InGameClock : public engine::Layer {
 public:
  /// The warning starts once more than this share of the time has gone, in percent.
  static constexpr float kWarnAfter = 70;
  /// The looping effect of the warning.
  static constexpr char kClockSound[] = "sfx_clock";

  /// Nothing when a picture is missing; the table's atlas "ingame_image" holds them.
  static engine::Shared<InGameClock> create();
  bool init() override;

  /// Counts down a turn of `total` seconds of which `elapsed` have gone: the ring loses 40 points in the
  /// first third of the time and 30 in each of the others. At the end the clock stops, then `onTimeOut` runs.
  /// A turn with no time left times out at the next frame.
  void run(float elapsed, float total);
  /// Empties, hides and silences the clock, and forgets the count.
  void stop();
  /// Tints the ring, its frame and the marker for the time that is left.
  void setColor();
  using engine::Layer::setColor;

  /// From green at half the time and more to red at none, truncated to whole levels.
  static engine::Color colorOf(float percentLeft);
  /// Of the time of the turn, from 100 to 0.
  float percentLeft() const { return timer_->percentage(); }
  /// Whether the warning of this count has been given.
  bool isWarned() const { return warned_; }

  /// The picture of the ring, which the timer uncovers; it is not shown itself.
  engine::Sprite* getSprite() const { return sprite_.get(); }
  engine::Sprite* getCenter() const { return center_.get(); }
  /// Turns about the middle to point at the end of the ring.
  engine::Sprite* getHead() const { return head_.get(); }
  engine::RadialProgress* getTimer() const { return timer_.get(); }
  const std::function<void()>& getOnTimeOut() const { return onTimeOut_; }
  void setOnTimeOut(std::function<void()> onTimeOut) { onTimeOut_ = std::move(onTimeOut); }

 protected:
  ~InGameClock() override;
  /// The warning is silent while the clock is out of the scene.
  void onEnter() override;
  void onExit() override;

 private:
  /// Turns the marker and tints the clock.
  void showTimeLeft();
  void tick();
  void timeOut();

  engine::Shared<engine::Sprite> sprite_;
  engine::Shared<engine::Sprite> center_;
  engine::Shared<engine::Sprite> head_;
  engine::Shared<engine::RadialProgress> timer_;
  std::function<void()> onTimeOut_;
  bool warned_ = false;
};

}  // namespace kavo

// The notice after the break that tells the player which group of balls is theirs. It goes by itself.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Sprite.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/BasePopup.h"

namespace kavo {

class SplitBall : public tarvo::BasePopup {
 public:
  static constexpr float kSecondsShown = 5;

  static engine::Shared<SplitBall> create() { return engine::create<SplitBall>(); }
  bool init() override;

  /// Solids are balls 1 to 7, stripes 9 to 15.
  void showSplitBall(bool solid);
  bool isSolid() const { return solid_; }
  /// Balls 1 to 15, in order.
  const std::vector<engine::Shared<engine::Sprite>>& getBalls() const { return balls_; }
  tarvo::LocalizationLabel* getTitle() const { return title_.get(); }

 protected:
  void manualShow() override;
  void manualHide() override;

 private:
  void twinkle(engine::Sprite* star, float pause);
  void popUpBalls();

  bool solid_ = true;
  engine::Shared<tarvo::LocalizationLabel> title_;
  std::array<engine::Shared<engine::Sprite>, 2> stars_;
  std::vector<engine::Shared<engine::Sprite>> balls_;
};

}  // namespace kavo

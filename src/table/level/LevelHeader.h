// The strip along the top of the level screen: the turns left with their add button, and a star for each goal
// that lights up when the goal is met.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/controls/Button.h"
#include "simulation/board/PlayHost.h"

namespace kavo {

/// As wide as the screen; it is positioned by its middle.
class LevelHeader : public engine::Node {
 public:
  static engine::Shared<LevelHeader> create() { return engine::create<LevelHeader>(); }
  bool init() override;

  /// Where the star of goal `index` sits, in the header.
  engine::Vec2 starPlace(int index) const;

  void setTurns(int turns);
  /// Lights the stars whose flag is 1 and puts the others out.
  void setStar(const Stars& flags);
  /// Puts every star out, and drops the animations still running.
  void resetStar();
  /// The star of that goal bursts, and stays lit.
  void animationEatStar(int index);
  /// Makes the turn count pulse.
  void animationAddSpine();

  void setOnAddTurns(std::function<void()> action);
  /// `action` is given the goal's index.
  void setOnStar(const std::function<void(int)>& action);

  engine::Label* getTurnLabel() const { return turnLabel_; }
  engine::Sprite* getSpineIcon() const { return spineIcon_; }
  tarvo::Button* getAddTurnButton() const { return addTurnButton_; }
  tarvo::Button* getStarButton(int index) const { return starButtons_.at(index).get(); }
  /// Whether the star of that goal is lit.
  bool isStarLit(int index) const { return lit_.at(index); }

 private:
  void showStar(int index, bool lit);

  engine::Label* turnLabel_ = nullptr;
  engine::Sprite* spineIcon_ = nullptr;
  tarvo::Button* addTurnButton_ = nullptr;
  std::array<engine::Shared<tarvo::Button>, kGoalCount> starButtons_;
  std::array<bool, kGoalCount> lit_{};
  std::vector<engine::Shared<engine::Node>> starAnimations_;  // until they remove themselves
};

}  // namespace kavo

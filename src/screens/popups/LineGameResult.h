// One goal of a level in the result popup: a grey star, the gold star it turns into when the goal is met,
// and the goal's text.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "simulation/rules/RuleModel.h"

namespace kavo {

class LineGameResult : public engine::Node {
 public:
  /// In layout units.
  static constexpr float kWidth = 718;
  static constexpr float kHeight = 68;

  static engine::Shared<LineGameResult> create() { return engine::create<LineGameResult>(); }
  bool init() override;

  /// Shows the grey star and the text; a met goal's star then turns gold after `delay` seconds.
  void applyData(bool achieved, const std::string& text, float delay);
  /// The same for a goal, which the line keeps while it shows it. No goal empties the line.
  void showGoal(engine::Shared<RuleModel> goal, bool achieved, float delay);
  /// The star spins in after `delay` seconds and leaves the gold star behind.
  void animation(float delay);
  /// Back to the grey star and white text, at once.
  void stopAnimation();
  void setText(const std::string& text);

  const RuleModel* getGoal() const { return goal_.get(); }
  bool isStarGold() const;
  engine::Label* getTextLabel() const { return text_.get(); }

 private:
  engine::Shared<RuleModel> goal_;  // kept alive while the line shows its text
  engine::Shared<engine::Sprite> greyStar_;
  engine::Shared<engine::Sprite> goldStar_;
  engine::Shared<tarvo::LocalizationLabel> text_;
  engine::Shared<engine::SkeletonAnimation> starAnimation_;
};

}  // namespace kavo

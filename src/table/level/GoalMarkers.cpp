#include "table/level/GoalMarkers.h"

#include "engine/actions/Actions.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "framework/core/Scale.h"
#include "framework/ui/Factories.h"
#include "simulation/board/BoardModel.h"
#include "table/view/BoardView.h"

namespace kavo {
namespace {

constexpr engine::Size kStarPointSize{51, 51};  // layout units
constexpr float kAreaIconSide = 140;            // layout units at which the area's icon has its own size
constexpr float kStarTurnSeconds = 3.5f;        // a whole turn
constexpr float kFadeSeconds = 0.2f;

// Children of the marks.
constexpr int kStarSpinning = 1;
constexpr int kStarStill = 2;
constexpr int kAreaFrame = 1;
constexpr int kAreaIcon = 2;

void fadeAway(engine::Node& node) {
  node.stopActions();
  node.run(
      engine::act::sequence({engine::act::fadeOut(kFadeSeconds, engine::ease::sineIn), engine::act::hide()}));
}

void showWhole(engine::Node& node, bool show) {
  node.stopActions();
  node.setOpacity(255);
  node.setVisible(show);
}

}  // namespace

using engine::Vec2;
using tarvo::fScale;

void GoalMarkers::hideAll() {
  for (engine::Node* mark : {starPoint_.get(), targetArea_.get()}) {
    if (mark) showWhole(*mark, false);
  }
}

void GoalMarkers::tickAreaStar(const std::vector<engine::Shared<RuleModel>>& goals, const BoardModel& model) {
  // Every mark is put away first, so that one goal without a mark cannot hide another goal's.
  hideAll();
  for (const engine::Shared<RuleModel>& goal : goals) {
    if (goal->getId() == RuleType::PotPastStar) {
      const std::vector<double> point = goal->numbersParam(1);
      if (point.size() >= 2) focusStar(view_.pointOf(model, {point[0], point[1], 0}), true);
    } else if (goal->getId() == RuleType::PotAndStopInArea) {
      // The marker's side is the third parameter, in layout pixels. The referee takes the side that it tests
      // from the third number of the first, and a level gives both the same; a season saved before levels
      // carried the third parameter still shows the square that is tested.
      const std::vector<double> area = goal->numbersParam(0);
      std::vector<double> side = goal->numbersParam(2);
      if (side.empty() && area.size() >= 3) side.push_back(area[2]);
      if (area.size() >= 2 && !side.empty()) {
        focusArea(view_.pointOf(model, {area[0], area[1], 0}), fScale(static_cast<float>(side[0])), true);
      }
    }
  }
}

void GoalMarkers::focusStar(Vec2 point, bool show) {
  if (!starPoint_) {
    starPoint_ = engine::Node::create();
    starPoint_->setContentSize(tarvo::fScales(kStarPointSize));
    starPoint_->setAnchor(engine::anchor::kCenter);
    const Vec2 middle = starPoint_->getContentSize().center();
    if (auto spinning = tarvo::addSprite(starPoint_, "bi_fc_star1.png", middle))
      spinning->setTag(kStarSpinning);
    if (auto still = tarvo::addSprite(starPoint_, "bi_fc_star3.png", middle)) still->setTag(kStarStill);
    view_.addChild(starPoint_, BoardView::kClothZOrder);
  }
  showWhole(*starPoint_, show);
  starPoint_->setPosition(point);
  if (engine::Node* spinning = starPoint_->childByTag(kStarSpinning)) {
    spinning->stopActions();
    spinning->setVisible(true);
    if (show) spinning->run(engine::act::forever(engine::act::rotateBy(kStarTurnSeconds, 360)));
  }
}

void GoalMarkers::focusArea(Vec2 point, float side, bool show) {
  if (!targetArea_) {
    targetArea_ = engine::Node::create();
    targetArea_->setAnchor(engine::anchor::kCenter);
    if (auto frame = tarvo::addScale9Sprite(targetArea_, "bi_fc_vung.png", {}, {side, side})) {
      frame->setTag(kAreaFrame);
    }
    if (auto icon = tarvo::addSprite(targetArea_, "icon_table_roomhost.png")) icon->setTag(kAreaIcon);
    view_.addChild(targetArea_, BoardView::kClothZOrder);
  }
  showWhole(*targetArea_, show);
  targetArea_->setPosition(point);
  targetArea_->setContentSize({side, side});
  const Vec2 middle = targetArea_->getContentSize().center();
  if (engine::Node* frame = targetArea_->childByTag(kAreaFrame)) {
    frame->setContentSize({side, side});
    frame->setPosition(middle);
  }
  if (engine::Node* icon = targetArea_->childByTag(kAreaIcon)) {
    icon->setPosition(middle);
    if (show) icon->setScale(side / fScale(kAreaIconSide));
  }
}

void GoalMarkers::showfocusStar(bool show) {
  if (!starPoint_) return;
  if (show) {
    showWhole(*starPoint_, true);
    return;
  }
  if (engine::Node* spinning = starPoint_->childByTag(kStarSpinning)) {
    spinning->stopActions();
    spinning->setVisible(false);
  }
  fadeAway(*starPoint_);
}

void GoalMarkers::showFocusArea(bool show) {
  if (!targetArea_) return;
  if (show) {
    showWhole(*targetArea_, true);
  } else {
    fadeAway(*targetArea_);
  }
}

}  // namespace kavo

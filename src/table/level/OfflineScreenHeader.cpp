// What the player sees of a play around the table: the header, the corner buttons, the balls still to pot,
// the marks of the goals and the cue of the season.
#include <algorithm>

#include "engine/scene/View.h"
#include "framework/core/Format.h"
#include "framework/core/Scale.h"
#include "framework/ui/Factories.h"
#include "framework/ui/controls/Button.h"
#include "services/manager/GameManager.h"
#include "services/records/ObjectLevel.h"
#include "simulation/rules/GameTypes.h"
#include "table/controls/Selector.h"
#include "table/level/BallRow.h"
#include "table/level/GoalMarkers.h"
#include "table/level/LevelHeader.h"
#include "table/level/OfflineScreen.h"
#include "table/view/BoardView.h"

namespace kavo {
namespace {

// Layout units.
constexpr float kHeaderDrop = 74;  // of the header's middle, from the top
constexpr float kCornerX = 48;     // of the two buttons at the bottom right, from the right
constexpr float kSpinButtonY = 59;
// The spin and rollback buttons share one column. With their middles at 59 and 147 and a height of
// 75, a gap of 88 - 75 = 13 layout units stays between them.
constexpr float kRollbackButtonY = 147;
constexpr engine::Size kTopButtonSize{84, 84};
constexpr engine::Size kBottomButtonSize{74, 75};
constexpr float kBackX = 59;
constexpr float kSettingsX = 61;  // from the right

/// Seasons beyond this one have its cue.
constexpr int kLastCue = 4;

}  // namespace

using engine::Vec2;
using tarvo::fScale;
using tarvo::fScales;

// The parent owns the header once it is added, and header_ only borrows it, so the pointer holds
// only while the header stays a child. Nothing is added when the header cannot be created.
void OfflineScreen::addHeaerInBoard(engine::Node* parent) {
  const engine::Size visible = engine::visibleSize();
  const auto header = LevelHeader::create();
  if (!header) return;
  // Heights are measured from the bottom, so the drop is scaled first and then taken off the
  // visible height: 720 high at a scale of 1 puts the middle at 646. The back and settings buttons
  // and the ball row use the same drop and line up with it.
  header->setPosition({visible.width / 2, visible.height - fScale(kHeaderDrop)});
  header->setOnAddTurns([this] { showAddTurns(); });
  header->setOnStar([this](int goal) { showStarInfo(goal); });
  parent->addChild(header);
  header_ = header.get();
}

void OfflineScreen::addMenu() {
  const engine::Size visible = engine::visibleSize();
  const float top = visible.height - fScale(kHeaderDrop);
  const float right = visible.width;
  backButton_ = tarvo::addButton(this, "bt_back.png", {fScale(kBackX), top},
                                 {.size = fScales(kTopButtonSize), .onClick = [this] { keyBackAction(); }})
                    .get();
  settingsButton_ = tarvo::addButton(this, "icon_st.png", {right - fScale(kSettingsX), top},
                                     {.size = fScales(kTopButtonSize), .onClick = [this] { showSettings(); }})
                        .get();
  spinButton_ =
      tarvo::addButton(this, "table_icon_tam.png", {right - fScale(kCornerX), fScale(kSpinButtonY)},
                       {.size = fScales(kBottomButtonSize), .onClick = [this] { getSelector()->show(); }})
          .get();
  rollbackButton_ =
      tarvo::addButton(this, "icon_back.png", {right - fScale(kCornerX), fScale(kRollbackButtonY)},
                       {.size = fScales(kBottomButtonSize), .onClick = [this] { onRollbackButton(); }})
          .get();
  // The spin button asks for the selector when it is clicked, not when it is built, so the
  // selector can be set after the button.
  setSelector(Selector::create());
}

// The row is created on the first call and refilled on later ones, so this can be called again
// whenever the balls to pot change.
void OfflineScreen::addBallNeedEat(bool rebuild) {
  if (!ballRow_) {
    const engine::Size visible = engine::visibleSize();
    const auto row = BallRow::create();
    row->setPosition({visible.width / 2, visible.height - fScale(kHeaderDrop)});
    ballRow_ = add(row);
  }
  // Eight-ball and nine-ball have a fixed number of slots, however many balls are left: with three
  // still to pot, eight-ball keeps 8. Other games get one slot for each entry of ballNeedEat_.
  int slots = static_cast<int>(ballNeedEat_.size());
  if (gameId_ == kEightBallGame) slots = 8;
  if (gameId_ == kNineBallGame) slots = 9;
  ballRow_->addBallNeedEat(getBallNeedEatInBoards(), slots, rebuild);
  // The marks are refreshed after the row is filled. The 0 has no effect, as focusBall ignores its
  // first argument.
  focusBall(0, true);
}

Vec2 OfflineScreen::convert3Dto2D(int ball) const { return convert3Dto2D(getModel().positionOfBall(ball)); }

Vec2 OfflineScreen::convert3Dto2D(RealVector point) const {
  return getBoardView()->pointOf(getModel(), point);
}

// Showing works on the whole list of balls still to pot, not on one ball. Before addBallNeedEat
// has made the row there is nothing to mark, and the call does nothing.
void OfflineScreen::focusBall(int /*ignored*/, bool show) {
  if (!ballRow_) return;
  if (show) {
    ballRow_->focusBall(getBallNeedEatInBoards(), getModel(), *getBoardView());
  } else {
    ballRow_->hideAllFocusBall(false);
  }
}

void OfflineScreen::hideAllFocusBall(bool show) {
  if (ballRow_) ballRow_->hideAllFocusBall(show);
}

// The rules come from the level's record, so without a record the markers are left as they are.
void OfflineScreen::tickAreaStar() {
  if (const ObjectLevel* record = level()) markers_->tickAreaStar(record->getRules(), getModel());
}

void OfflineScreen::focusStar(Vec2 point, bool show) { markers_->focusStar(point, show); }

void OfflineScreen::focusArea(Vec2 point, float side, bool show) { markers_->focusArea(point, side, show); }

void OfflineScreen::showfocusStar(bool show) { markers_->showfocusStar(show); }

void OfflineScreen::showFocusArea(bool show) { markers_->showFocusArea(show); }

// This and the three star and turn calls below go straight to header_, so addHeaerInBoard must
// have set it first.
void OfflineScreen::animationEatStar(int goalIndex) { header_->animationEatStar(goalIndex); }

void OfflineScreen::setStar(const Stars& flags) { header_->setStar(flags); }

void OfflineScreen::resetStar() { header_->resetStar(); }

void OfflineScreen::animationAddSpine() { header_->animationAddSpine(); }

// Seasons above kLastCue share the last picture: season 3 loads gay_3.png, while season 7 is cut
// to 4 and loads gay_4.png.
void OfflineScreen::setCueBySeasionId(int season) {
  getBoardView()->setImageCue(tarvo::formatText("gay_%d.png", std::min(season, kLastCue)));
}

}  // namespace kavo

/*
 * Builds the table screen and carries a shot from the controls to the board model. The table's
 * picture is drawn from content_ into tableImage_, so a change under content_ shows only after
 * render(). The interactive view lies over it and takes its scale and place from the left half of
 * the table. Questions from the view and the power bar are answered from model_, and both kinds of
 * kick end in one method that starts the model moving and locks the turn.
 */
#include "table/level/BaseBoard.h"

#include <cmath>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "framework/core/Keys.h"
#include "framework/core/Scale.h"
#include "framework/core/Text.h"
#include "framework/ui/Factories.h"
#include "framework/ui/Fonts.h"
#include "framework/ui/display/RenderImage.h"
#include "screens/app/GameScene.h"
#include "services/manager/GameManager.h"
#include "services/records/catalogue/GameIds.h"
#include "services/util/GamePictures.h"
#include "simulation/board/BoardUtils.h"
#include "simulation/rules/GameRule.h"
#include "table/controls/Selector.h"
#include "table/view/BoardNoti.h"
#include "table/view/BoardView.h"

namespace kavo {
namespace {

// Layout units.
constexpr float kSideRoom = 176;          // that the table leaves beside it, both sides together
constexpr float kTopAndBottomRoom = 142;  // that it leaves for the header and the bottom edge
constexpr float kTableDrop = 50;          // by which the table sits below the screen's middle
constexpr float kShadowDrop = 15.5f;
constexpr float kTableLineX = 320;  // the head string, on the left half
constexpr float kForceMargin = 33;
constexpr engine::Size kNoticeSize{400, 70};
constexpr float kMessageSize = 40;
constexpr float kLongestGuide = 60;
constexpr float kBetRight = 930;  // where the stake's text ends
constexpr float kBetGap = 5;      // points between the stake and what stands before it
constexpr int kBetLength = 4;     // characters: "1,2K"

constexpr float kShadowSquash = 0.05f;  // the shadow is this much flatter than the table
constexpr uint8_t kMessageOpacity = 125;
/// Above this the cue strikes hard.
constexpr double kStrongStrike = 10;  // m/s

constexpr const char* kAtlases[] = {"ingame_image.plist", "control.plist", "number_image.plist",
                                    "tutorial_image.plist"};

}  // namespace

using engine::Vec2;
using tarvo::fScale;
using tarvo::fScales;

BaseBoard::BaseBoard(PlayHost* host) : model_(host) {}

// Defined here, where Selector is a complete type; the header only declares it.
BaseBoard::~BaseBoard() = default;

bool BaseBoard::init() {
  if (!BaseScreen::init()) return false;
  // Loaded before anything is built, so that the pictures can be found by frame name.
  for (const char* atlas : kAtlases) loadPlist(atlas);
  if (!buildTable()) return false;
  // Needs buildTable() first: the view takes tableScale_ and the position of tableLeft_. It
  // reports failure only by leaving boardView_ null.
  buildTableView();
  if (!boardView_) return false;
  buildForceControl();
  buildNotices();

  // The screen starts with no turn open: the bar is hidden and the view locked.
  forceControl_->show(false);
  boardView_->lockTurn();
  if (GameScene* scene = GameScene::current()) {
    scene->showBottomBar(nullptr, "bg_bottom_bar.png");
    scene->showTopbar(false);
  }
  return true;
}

bool BaseBoard::buildTable() {
  const engine::Size visible = engine::visibleSize();
  flash_ = add(engine::ColorLayer::create(engine::color::kWhite, visible));
  flash_->setVisible(false);

  const auto image = tarvo::RenderImage::create(visible);
  image->setAnchor(engine::anchor::kCenter);
  image->setPosition(visible.center());
  tableImage_ = add(image);
  content_ = engine::Node::create();
  content_->setContentSize(visible);
  content_->setAnchor(engine::anchor::kCenter);
  content_->setPosition(visible.center());
  tableImage_->setContent(content_);

  const auto backdrop = tarvo::addSprite(content_, "bg_all.jpg", visible.center());
  if (backdrop && backdrop->width() > 0 && backdrop->height() > 0) {
    // The larger ratio covers the whole screen and lets the rest run over. A 1000 by 600 picture
    // on a 1280 by 720 screen gets max(1.28, 1.2) = 1.28 and is 768 high.
    backdrop->setScale(std::max(visible.width / backdrop->width(), visible.height / backdrop->height()));
  }

  // An override runs here before the table halves, the view and the power bar exist, so it must
  // not use them.
  addHeaerInBoard(this);

  const Vec2 shadowPlace{visible.width / 2, visible.height / 2 - fScale(kShadowDrop)};
  dropLeft_ = tarvo::addSprite(content_, "drop.png", shadowPlace, engine::anchor::kRight).get();
  dropRight_ = tarvo::addSprite(content_, "drop.png", shadowPlace, engine::anchor::kLeft).get();
  if (dropRight_) dropRight_->setFlippedX(true);

  setBackgroupTable("table_capdo2.png");
  if (!tableLeft_) return false;
  tarvo::addSprite(tableLeft_, "table_line.png", {fScale(kTableLineX), tableLeft_->height() / 2});

  // By now the table halves are placed, but boardView_ and forceControl_ are still null.
  addMenu();

  const auto message = engine::Label::create("", tarvo::font::kBold, fScale(kMessageSize));
  message->setOpacity(kMessageOpacity);
  message->setVisible(false);
  message->setPosition(visible.center());
  message_ = add(message);
  return true;
}

void BaseBoard::setBackgroupTable(const std::string& frameName) {
  const engine::Size visible = engine::visibleSize();
  // The halves are made on the first call and reused by later ones, which only change picture,
  // scale and place. Both show the same picture, the right one mirrored.
  if (!tableLeft_) {
    const auto left = engine::Sprite::create();
    const auto right = engine::Sprite::create();
    left->setAnchor(engine::anchor::kRight);
    right->setAnchor(engine::anchor::kLeft);
    right->setFlippedX(true);
    tableLeft_ = content_->add(left);
    tableRight_ = content_->add(right);
  }
  if (!tableLeft_->setPicture(frameName) || !tableRight_->setPicture(frameName)) {
    engine::log("No table picture %s", frameName.c_str());
  }

  const engine::Size half = tableLeft_->getContentSize();
  // Without a usable size the previous scale stays, which also avoids a division by zero.
  if (half.width > 0 && half.height > 0) {
    // The tighter direction wins. With fScale leaving the numbers as they are, a 1280 by 720
    // screen and a 600 by 600 half give min(552 / 600, 578 / 600) = 0.92.
    tableScale_ = std::min((visible.width - fScale(kSideRoom)) / 2 / half.width,
                           (visible.height - fScale(kTopAndBottomRoom)) / half.height);
  }
  tableLeft_->setScale(tableScale_);
  tableRight_->setScale(tableScale_);

  const float y = visible.height / 2 - fScale(kTableDrop);
  // The halves overlap by one unit so that no seam shows. At width 1280 the left one ends at 640
  // and the right one begins at 639.
  tableLeft_->setPosition({std::floor(visible.width / 2 + 0.5f), y});
  tableRight_->setPosition({std::floor(visible.width / 2 - 0.5f), y});
  for (engine::Sprite* shadow : {dropLeft_, dropRight_}) {
    // The shadow pictures may be missing, hence the test. At table scale 0.92 a shadow is scaled
    // 0.92 across and 0.87 upright.
    if (shadow) shadow->setScale({tableScale_, tableScale_ - kShadowSquash});
  }
  // The halves and shadows lie under content_, so the new picture appears only once it is drawn
  // again.
  if (tableImage_) tableImage_->render();
}

void BaseBoard::buildTableView() {
  const auto view = BoardView::create(tableScale_);
  if (!view) return;
  view->setColor(engine::color::kWhite);
  view->setAnchor(engine::anchor::kCenter);
  view->setPosition(tableLeft_->position());
  view->setDelegate(this);
  boardView_ = add(view);
}

LayoutType BaseBoard::cueSide(float barThickness) {
  // Upright beside the table where there is room for it, else along the bottom edge.
  const float room = (engine::visibleSize().width - tableLeft_->width() * tableScale_ * 2) / 2;
  const LayoutType fallback = room < barThickness ? LayoutType::Bottom : LayoutType::Left;
  // The fallback counts only while nothing is stored. A stored value other than Bottom is read as
  // Left.
  Setting& setting = *manager().getSetting();
  const auto side = setting.getAsInt(tarvo::key::kCuePos, static_cast<int>(fallback)) ==
                            static_cast<int>(LayoutType::Bottom)
                        ? LayoutType::Bottom
                        : LayoutType::Left;
  // Writing the result back makes the first fallback the lasting choice, which later calls find in
  // the setting.
  setting.set(tarvo::key::kCuePos, static_cast<int>(side));
  return side;
}

void BaseBoard::buildForceControl() {
  const auto bar = ForceControl::create();
  forceControl_ = add(bar);
  // DragOutside is included so that the cue goes on following a finger that has slid off the bar.
  for (tarvo::TouchType drag :
       {tarvo::TouchType::DragEnter, tarvo::TouchType::DragInside, tarvo::TouchType::DragOutside}) {
    bar->addAction([this](tarvo::ViewControl* sender, tarvo::TouchType type) { forceDrag(sender, type); },
                   drag);
  }
  // Letting go off the bar counts as well. kickAction is virtual, so the derived screen decides
  // what a release does.
  for (tarvo::TouchType up : {tarvo::TouchType::UpInside, tarvo::TouchType::UpOutside}) {
    bar->addAction([this](tarvo::ViewControl* sender, tarvo::TouchType type) { kickAction(sender, type); },
                   up);
  }
  bar->setDelegate(this);
  layoutForceControl();
}

void BaseBoard::layoutForceControl() {
  ForceControl& bar = *forceControl_;
  // Laid out upright once to learn how thick it is.
  bar.setLayoutType(LayoutType::Left);
  bar.setNeedLayout();
  bar.setLayoutType(cueSide(bar.width()));
  bar.setNeedLayout();
  // Against the left edge beside the table's middle, or against the bottom edge under the table's foot.
  const engine::Size size = bar.getContentSize();
  const Vec2 tableMiddle = tableLeft_->position();
  // The left half is anchored at its right edge, so its position is the table's middle and its
  // full scaled width leads to the table's edge.
  const float tableLeftEdge = tableMiddle.x - tableLeft_->width() * tableScale_;
  bar.setLeftPos({size.width / 2, tableMiddle.y});
  bar.setBottomPos({tableLeftEdge + size.width / 2 + fScale(kForceMargin), size.height / 2});
  bar.setNeedLayout();
}

void BaseBoard::buildNotices() {
  const engine::Size visible = engine::visibleSize();
  const float height = fScale(kNoticeSize.height);
  // The first place is just below the screen and the second rests on the bottom edge: with a
  // height of 70, y is -35 and then 35.
  const auto noti = BoardNoti::create(fScales(kNoticeSize), {visible.width / 2, -height / 2},
                                      {visible.width / 2, height / 2});
  noti->setVisible(false);
  boardNoti_ = add(noti);
}

void BaseBoard::setSelector(engine::Shared<Selector> selector) { selector_ = std::move(selector); }

void BaseBoard::onEnter() {
  BaseScreen::onEnter();
  // Announcements made while the screen was out of the scene were not heard, so the picture is
  // drawn once on entering.
  tableImage_->render();
  backgroundUpdate_ =
      engine::events::listen(kBackgroundUpdate, [this](const std::any&) { tableImage_->render(); });
}

void BaseBoard::onExit() {
  // The listener captures this, so it is held only between entering and leaving.
  backgroundUpdate_ = {};
  BaseScreen::onExit();
}

// The view's and the power bar's questions.

bool BaseBoard::allowTouchForce() { return model_.isMyTurn(); }

bool BaseBoard::allowRotateCue() { return model_.isMyTurn(); }

bool BaseBoard::allowMoveCueBall() {
  return model_.isMyTurn() && model_.getMoveCueBall() != CueBallMode::Fixed;
}

bool BaseBoard::allowCollideBall(int ball) {
  // ballNeed() is a bit mask by ball number: ball 3 is wanted when the bit of value 8 is set.
  if ((model_.ballNeed() & (1 << ball)) == 0) return false;
  return model_.isCheckQuarter() ? model_.outQuarter(ball) : true;
}

bool BaseBoard::showGuide() { return model_.isShowGuide(); }

float BaseBoard::maxGuide() { return fScale(kLongestGuide); }

// The angle is not used; the guide is worked out again from the model.
void BaseBoard::rotate(float /*degrees*/) { boardView_->updateGuide(model_); }

bool BaseBoard::outQuarter(RealVector position) {
  return position.y <= model_.getTableInfo()->getTableWidth() / 4;
}

RealVector BaseBoard::validPlace(int ball, Vec2 point, CueBallMode mode) const {
  // Moves the origin from the view's corner to its middle, as validPoint is given it. In a 1000 by
  // 500 view the point (600, 300) becomes (100, 50).
  return BoardUtils::validPoint(model_, ball, point - boardView_->getContentSize().center(), mode);
}

void BaseBoard::moveCueBallToPoint(Vec2 point, bool final) {
  if (model_.getMoveCueBall() == CueBallMode::Fixed) return;
  moveCueBallToPhysicPoint(kCueBall, validPlace(kCueBall, point, model_.getMoveCueBall()));
  // Passes on the point as touched, not the corrected place where the ball was put.
  sendMoveCueBall(point, final);
}

void BaseBoard::moveBallToPoint(int ball, Vec2 point, bool final) {
  // The cue ball's mode decides whether any ball may be moved, but the place itself is then
  // checked as Anywhere.
  if (model_.getMoveCueBall() == CueBallMode::Fixed) return;
  moveCueBallToPhysicPoint(ball, validPlace(ball, point, CueBallMode::Anywhere));
  sendMoveCueBall(point, final);
}

void BaseBoard::moveCueBallToPhysicPoint(int ball, RealVector position) {
  // The model changes first, since the ball's picture and the guide are both drawn from it.
  model_.setPosition(ball, position);
  boardView_->updateBall(model_);
  boardView_->updateGuide(model_);
}

// A shot.

void BaseBoard::forceDrag(tarvo::ViewControl* /*sender*/, tarvo::TouchType /*type*/) {
  boardView_->updateCue(forceControl_->getPercent());
}

void BaseBoard::kick(const Kick& shot) {
  // Turns the shot's integers into velocity and spin for the cue ball as it lies, then goes on to
  // the overload below, with simulation on.
  const Strike strike = strikeOf(shot, model_.getBalls().ball[kCueBall], *model_.getTableInfo());
  kick(model_.positionOfBall(kCueBall), strike.velocity, strike.spin, true);
}

void BaseBoard::kick(RealVector position, RealVector velocity, RealVector spin, bool simulate) {
  simulating_ = simulate;
  // The position is set before move(), so the strike starts from the place given, even if the ball
  // lay elsewhere.
  model_.setPosition(kCueBall, position);
  model_.move(velocity, spin);
  // Model and view each keep their own lock, so both are closed before the balls roll.
  model_.lockTurn();
  boardView_->lockTurn();
  forceControl_->show(false);
  // The speed is the length of the velocity and must exceed the limit: (6, 8, 0) has length 10 and
  // still sounds weak.
  manager().play(vec_abs(velocity) > kStrongStrike ? "sfx_cue_collision_strong" : "sfx_cue_collision_weak");
}

void BaseBoard::bringBallToGame(const BallPlacementCode& code) {
  model_.placeBalls(code);
  boardView_->updateBall(model_);
  boardView_->updateGuide(model_);
}

void BaseBoard::resetGame() {
  model_.lockTurn();
  boardView_->lockTurn();
  forceControl_->show(false);
}

void BaseBoard::setBetLabel(engine::Label* label, engine::Node* beside) {
  betLabel_ = label;
  besideBet_ = beside;
}

void BaseBoard::updateBet(uint32_t amount) {
  const std::string text = tarvo::moneyFormater(amount, kBetLength, ".", ",");
  // An unchanged text skips the layout. Stakes that differ may shorten to the same text, so the
  // model and the table below are updated in either case.
  if (betLabel_ && betLabel_->string() != text) {
    betLabel_->setString(text);
    // Measured after setString, as the width depends on the new text. With a width of 80 and 930
    // unscaled, x is 930 - 80 - 5 = 845.
    if (besideBet_) besideBet_->setX(fScale(kBetRight) - betLabel_->width() - kBetGap);
  }
  model_.setBet(amount);
  setBackgroupTable(boardNameByLevel(getBetLevel(static_cast<int>(amount)), false));
  engine::events::announce(kBackgroundUpdate);
}

void BaseBoard::popupAction(tarvo::BasePopup* popup, int action, tarvo::ZrObject* data) {
  if (action == kActionCueSide) {
    // The settings have already stored the new side, so laying the bar out again is enough. The
    // base class is not told of this action.
    layoutForceControl();
    return;
  }
  BaseScreen::popupAction(popup, action, data);
}

}  // namespace kavo

// Building the table view and keeping it in step with the board. BoardViewTouch.cpp has what the player does
// to it.
#include "table/view/BoardView.h"

#include "engine/actions/Actions.h"
#include "framework/core/Format.h"
#include "framework/core/Keys.h"
#include "framework/ui/Factories.h"
#include "framework/ui/display/FunctionInterval.h"
#include "services/records/CueInfo.h"
#include "services/storage/Resource.h"
#include "simulation/board/BoardModel.h"
#include "simulation/physics/GuideLineMath.h"
#include "table/controls/MicroControl.h"
#include "table/view/AimGuide.h"
#include "table/view/Cue.h"
#include "table/view/Hand.h"
#include "table/view/HoleEffect.h"
#include "table/view/Object3D.h"

namespace kavo {
namespace {

// Layout units.
constexpr engine::Size kCloth{960, 480};
constexpr float kMeshScale = 4.3f;  // makes the mesh a ball's size on that cloth
constexpr float kShadowRim = 10;    // by which the shadow's picture is wider than the ball in it
constexpr float kCueLength = 760;
constexpr float kDefaultGuideLength = 30;
constexpr float kRightRulerStart = 1030;
constexpr float kMarkerSide = 64;
constexpr float kMarkerOutset = 13;

constexpr float kMarkerScale = 0.7f;
constexpr uint8_t kWaitingCueOpacity = 125;  // during another player's turn

// A ball's shadow holds its gloss and shade too, so it lies over the ball.
enum ZOrder { kCueZOrder = 1, kShadowZOrder = 2, kHandZOrder = 3 };

// Where a pocket's marker lies and what it reports. The outsets count steps of `kMarkerOutset`
// away from the cloth: {0, -2} at the bottom middle puts the marker 26 units below the edge,
// before the ball scale. The tag is the number handed to the delegate and differs from the index
// in the table.
struct MarkerPlace {
  engine::Vec2 onCloth;  // as fractions of its size
  engine::Vec2 outsets;
  int tag;
};

/// In the order of the pockets' numbers.
constexpr MarkerPlace kMarkerPlaces[kPocketCount] = {
    {engine::anchor::kBottomLeft, {-1, -1}, 5}, {engine::anchor::kBottom, {0, -2}, 0},
    {engine::anchor::kBottomRight, {1, -1}, 2}, {engine::anchor::kTopLeft, {-1, 1}, 4},
    {engine::anchor::kTop, {0, 2}, 1},          {engine::anchor::kTopRight, {1, 1}, 3},
};

}  // namespace

using engine::Vec2;
using tarvo::fScale;
using tarvo::fScales;

engine::Shared<BoardView> BoardView::create(float ballScale) {
  auto view = engine::make<BoardView>();
  // Set before `init`, which sizes the cloth, the balls and the markers by it.
  view->setBallScale(ballScale);
  return view->init() ? view : nullptr;
}

bool BoardView::init() {
  if (!ViewControl::init() || !addBalls()) return false;
  // The rulers and pocket markers are placed by this size, so it is set before they are added.
  setContentSize(fScales(kCloth) * ballScale_);
  // Gives no result; a cue that could not be made shows as a null `cue_` in the test below.
  setImageCue("cue_1.png");

  const auto guide = AimGuide::create();
  const auto hand = Hand::create();
  if (!cue_ || !guide || !hand) return false;
  guide_ = add(guide);
  hand_ = add(hand, kHandZOrder);
  hand_->show(false, false, false);
  return addRulers() && addPocketMarkers();
}

// Ball and shadow share an index, which is also the ball's number on the board. `updateBall` and
// the guide rely on that.
bool BoardView::addBalls() {
  constexpr float kSpacing = 40;  // points; they wait in a row for the first board
  for (int i = 0; i < kBallCount; ++i) {
    const auto ball = Object3D::create("Ball3.obj", tarvo::formatText("%03d.png", i));
    const auto shadow = engine::Sprite::create("ball_fog.png");
    if (!ball || !shadow) return false;
    ball->setScale(fScale(kMeshScale) * ballScale_);
    ball->setX(kSpacing * static_cast<float>(i));
    balls_[i] = add(ball);
    shadows_[i] = add(shadow, kShadowZOrder);
  }
  return true;
}

bool BoardView::addRulers() {
  const auto left = MicroControl::create(MicroControlType::Left);
  const auto right = MicroControl::create(MicroControlType::Right);
  if (!left || !right) return false;
  rulers_ = {add(left), add(right)};
  left->setPosition({-left->width(), height() / 2});
  right->setPosition({fScale(kRightRulerStart) + right->width(), height() / 2});
  left->setFriend(right.get());
  right->setFriend(left.get());
  for (MicroControl* ruler : rulers_) {
    // A ruler turns the cue on this screen in any case, but the delegate hears of it only when the
    // player may rotate it.
    ruler->setCallback([this](MicroControl*, float degrees) {
      cue_->rotateMore(degrees);
      if (mayRotateCue()) reportRotation();
    });
  }
  return true;
}

bool BoardView::addPocketMarkers() {
  for (int i = 0; i < kPocketCount; ++i) {
    const MarkerPlace& place = kMarkerPlaces[i];
    const auto marker = HoleEffect::create(tarvo::formatText("sesson_text%d.png", i + 1));
    if (!marker) return false;
    marker->setContentSize(fScales(kMarkerSide, kMarkerSide) * ballScale_);
    marker->setNormalScale(kMarkerScale);
    marker->setPosition(getContentSize().at(place.onCloth) +
                        place.outsets * fScale(kMarkerOutset) * ballScale_);
    marker->setTag(place.tag);
    // The tag is captured, not the index: the first marker, with picture 1, reports pocket 5.
    marker->setOnClick([this, pocket = place.tag] {
      if (delegate_) delegate_->onTouchHole(pocket);
    });
    pocketMarkers_[i] = add(marker);
  }
  showHoleEffect(-1, false, false);
  return true;
}

void BoardView::begin(const BoardModel& model) {
  // Metres times pixels per metre gives the diameter on the screen, which sizes the cue and the
  // shadows from here on.
  ballDiameter_ = static_cast<float>(model.getPixelPerMeter() * model.getTableInfo()->getBallDiameter());
  cue_->updateInfo(ballDiameter_);
  // The rim is taken off the width first, so that the ball inside the picture, not the whole
  // picture, gets the ball's diameter. If the picture is 50 wide and the rim 10, a ball of 20
  // needs a scale of 0.5.
  for (engine::Sprite* shadow : shadows_)
    shadow->setScale(ballDiameter_ / (shadow->width() - fScale(kShadowRim)));
  hideRulers(true);
}

Vec2 BoardView::pointOf(const BoardModel& model, RealVector place) const {
  // The board measures from the middle of the table and the view from its corner.
  return model.convert3dTo2d(place) + getContentSize().center();
}

void BoardView::updateBall(const BoardModel& model) {
  const BallsType& balls = model.getBalls();
  for (int i = 0; i < kBallCount; ++i) {
    const BallType& ball = balls.ball[i];
    // A ball out of the game stays in sight until its `bounce` reaches `bounce_max`. Places past
    // `balls.nr` hold no ball of this board and are hidden.
    const bool seen = i < balls.nr && (ball.in_game || ball.bounce < ball.bounce_max);
    balls_[i]->updatePhysic(ball, [&](RealVector place) { return pointOf(model, place); });
    balls_[i]->setVisible(seen);
    // Read after `updatePhysic` has moved the ball, or the shadow would trail one update behind.
    // The cue and the hand follow the cue ball below for the same reason.
    shadows_[i]->setPosition(balls_[i]->position());
    shadows_[i]->setVisible(seen);
  }
  cue_->setPosition(balls_[kCueBall]->position());
  hand_->setPosition(balls_[kCueBall]->position());
}

void BoardView::updateGuide(const BoardModel& model) {
  const TableInfo& table = *model.getTableInfo();
  const Vec2 direction = cue_->direct();
  RealVector contact = model.positionOfBall(kCueBall);
  double distance = 0;
  // `contact` goes in as the cue ball's place and comes back, with `distance`, as the point where
  // the ball will stop. A negative result means that no ball is hit.
  const int hit = GuideLineMath::update(BoardModel::convert2dTo3dX(direction), model.getBalls(),
                                        table.getBorders(), table.getBallDiameter(), contact, distance);

  // The delegate learns which ball is aimed at before it is asked whether that ball is allowed.
  // Without a delegate no contact counts as a foul.
  if (delegate_) delegate_->collideToBall(hit);
  const bool foul = hit >= 0 && delegate_ && !delegate_->allowCollideBall(hit);
  // Comes before `split`, which starts from the ghost placed here. The distance is in metres: 0.5
  // at 400 pixels per metre draws a line of 200.
  guide_->aim(balls_[kCueBall]->position(), cue_->rotation(),
              static_cast<float>(distance * model.getPixelPerMeter()), pointOf(model, contact), foul);
  guide_->showSplit(hit >= 0 && !foul && model.isShowGuide());
  // Past this point `hit` is an index into `balls_`, so a miss must leave here; its split lines
  // are already hidden.
  if (hit < 0) return;
  // Laid out even while hidden, so that `showSubGuide` can bring up lines that fit the present
  // aim.
  guide_->split(direction, balls_[hit]->position(),
                delegate_ ? delegate_->maxGuide() : fScale(kDefaultGuideLength));
}

void BoardView::lockTurn() {
  // Zero opacity also serves as the sign of a locked turn: `rotateCue` does nothing while it
  // holds. Stopping the actions ends a swing already under way, and its reports with it.
  cue_->setOpacity(0);
  cue_->stopActions();
  guide_->hide();
  hideRulers(true);
  showHand(false);
}

void BoardView::unlockTurn(const BoardModel& model) {
  // Undoes the zero from `lockTurn`, so `rotateCue` works again. A player who waits sees the cue
  // at about half strength.
  cue_->setOpacity(mayRotateCue() ? 255 : kWaitingCueOpacity);
  cue_->setPercent(0);
  hideRulers(!model.isMyTurn());
  const bool inHand = model.getMoveCueBall() != CueBallMode::Fixed;
  hand_->show(false, inHand, inHand);
}

void BoardView::hideRulers(bool hide) {
  for (MicroControl* ruler : rulers_) ruler->forceHide(hide);
}

void BoardView::updateCue(float power) { cue_->setPercent(power); }

void BoardView::updateCue(const CueInfo& item) {
  const tarvo::ZrObject& image = tarvo::ZrObject::orNull(item.getImage());
  // Without an image map, or with an id of 0, the cue keeps the picture it has.
  if (!image.isMap()) return;
  const uint64_t id = image[tarvo::key::kId].asUint64();
  if (id != 0)
    Resource::getInstance()->download(cue_, id, image[tarvo::key::kVersion].asUint64(), ResouceType::Picture);
}

void BoardView::setImageCue(std::string_view file) {
  // The first call makes the cue and later ones just change its picture, so its place and angle
  // are kept.
  if (!cue_) {
    const auto cue = Cue::createWithFile(file);
    if (!cue) return;
    cue_ = add(cue, kCueZOrder);
    // The cue is placed at the cue ball's middle, so with this anchor its right end lies there and
    // it turns about the ball.
    cue_->setAnchor(engine::anchor::kRight);
    cue_->setDisplaySize(fScales(kCueLength, 0));
  }
  // For a new cue too: the display size applies from the next picture on.
  cue_->setPicture(file);
}

void BoardView::rotateCue(double seconds, double fromDegrees, double toDegrees) {
  if (cue_->opacity() == 0) return;
  cue_->setRotation(static_cast<float>(fromDegrees));
  const auto swing = engine::act::rotateTo(static_cast<float>(seconds), static_cast<float>(toDegrees));
  // The wrapper reports the angle as the swing goes on, so the delegate can follow the whole turn
  // and not just its end.
  cue_->run(tarvo::FunctionInterval::create(swing, [this](engine::Node*, double) { reportRotation(); }));
}

void BoardView::reportRotation() {
  if (delegate_) delegate_->rotate(cue_->rotation());
}

Vec2 BoardView::director() const { return cue_->direct(); }

Vec2 BoardView::director(float degrees) const { return Cue::direct(degrees); }

float BoardView::getCueRotation() const { return cue_->rotation(); }

void BoardView::showSubGuide(bool show) { guide_->showSplit(show); }

// The pocket and the choice are ignored: all markers are shown alike, and `touchable` decides
// whether they take clicks.
void BoardView::showHoleEffect(int /*pocket*/, bool /*chosen*/, bool touchable) {
  for (HoleEffect* marker : pocketMarkers_) {
    marker->showEffect(true);
    marker->disableTouch(!touchable);
  }
}

void BoardView::showHand(bool show) { hand_->show(false, show, true); }

void BoardView::stopMoveCueBall() { shadows_[kCueBall]->stopActions(); }

// The shadow stands in for the ball, as `updateBall` gives both the same position.
Vec2 BoardView::ballInWorldSpace(int ball) const { return worldPoint(shadows_.at(ball)->position()); }

}  // namespace kavo

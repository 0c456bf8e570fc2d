/*
 * Runs two things over the table: lessons acted out by a moving hand, and text bubbles that
 * explain points on the screen. A lesson is a step of switchAction, which plays each step at most
 * once until reset; init starts the first, onMoveCue leads on to the next, and onKickActionCue
 * clears the pictures away. Tips are kept by id in tutorials_ and queued in needShow_, and
 * showTutorial plays the queue one slot at a time, with busy_ guarding against a second run. One
 * bubble serves all tips: it is built for the first and laid out afresh for each.
 */
#include "table/level/TutorialView.h"

#include <algorithm>
#include <array>

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "framework/core/Scale.h"
#include "framework/ui/Factories.h"
#include "framework/ui/Fonts.h"
#include "table/view/BoardView.h"

namespace kavo {
namespace {

namespace act = engine::act;
namespace ease = engine::ease;
using engine::Vec2;
using tarvo::fScale;

/// The rings' pulse runs on the hand alongside its movement, and stops with the hand's other actions.
constexpr int kRingPulseTag = 1;
constexpr float kHandStrokeSeconds = 1.2f;
constexpr float kArrowHopSeconds = 0.3f;
constexpr float kArrowHop = 8;
constexpr float kRingSeconds = 0.5f;

/// Each ring of the fingertip's pulse grows from the first scale to the second as it fades.
constexpr std::array<std::array<float, 2>, 3> kRingScales{{{0.2f, 0.5f}, {0.6f, 0.9f}, {1.1f, 1.4f}}};

// The bubble, in layout lengths.
constexpr float kFontSize = 26;
// The box is 310 wide, so the text keeps 11 units clear on each side.
constexpr float kTextWidth = 288;
constexpr float kBoxWidth = 310;
constexpr float kBoxMinHeight = 134;
constexpr float kBoxPadding = 56;   // above and below the text together
constexpr float kPointerRoom = 30;  // what the pointer adds to the bubble's height
// From the box's right edge to the pointer's middle, which puts it at 310 - 52 = 258 before any
// shift.
constexpr float kPointerInset = 52;
constexpr float kPointerOverlap = 8.2f;
constexpr float kPointerReach = 42;  // from the box's side: its rounded corner and half the pointer
/// How far along its width the bubble meets the point that it points at.
constexpr float kBubbleAnchorX = 0.7f;
constexpr float kBubbleGrowSeconds = 0.5f;
constexpr float kBubbleReadSeconds = 3;
constexpr float kBubbleShrinkSeconds = 0.2f;

}  // namespace

engine::Shared<TutorialView> TutorialView::create(BoardView* boardView) {
  return engine::create<TutorialView>(boardView);
}

// The pictures must exist before switchAction is called at the end, because the first lesson uses
// the hand, the slide and the arrow at once.
bool TutorialView::init(BoardView* boardView) {
  if (!ViewControl::init()) return false;
  const engine::Size visible = engine::visibleSize();
  setContentSize(visible);
  setAnchor(engine::anchor::kCenter);
  setIgnoresAnchor(false);

  boardView_ = boardView;
  auto area = engine::Node::create();
  area->setAnchor(engine::anchor::kCenter);
  if (boardView_) {
    area->setContentSize(boardView_->getContentSize());
    area->setPosition(boardView_->position());
  }
  // An empty node that copies the board's size and position at this moment; the table's pictures
  // are placed from it. Without a board it keeps its defaults, and they are placed from there.
  contentArea_ = add(area);

  const Vec2 table = contentArea_->position();
  slide_ = tarvo::addSprite(this, "tut_slide.png", table + Vec2{-fScale(445), 0}).get();
  hand_ = tarvo::addSprite(this, "tut_hand.png", handStrokeTop()).get();
  arrow_ = tarvo::addSprite(this, "tut_arr.png", arrowPlace()).get();
  // A missing picture leaves an empty sprite in its place, so that the lessons still run.
  for (engine::Sprite** sprite : {&slide_, &hand_, &arrow_}) {
    if (!*sprite) *sprite = add(engine::Sprite::create());
  }

  switchAction(kTurnCue);
  return true;
}

Vec2 TutorialView::handStrokeTop() const {
  return contentArea_->position() + Vec2{-fScale(375), fScale(110)};
}

// The area's position is its centre, so half the size reaches the top right corner, and the arrow
// rests 17 units right of it and 23 above.
Vec2 TutorialView::arrowPlace() const {
  const engine::Size table = contentArea_->getContentSize();
  return contentArea_->position() + Vec2{table.width / 2 + fScale(17), table.height / 2 + fScale(23)};
}

// Tips

void TutorialView::addTutorial(int id, Vec2 position, const std::string& text) {
  tutorials_[id] = engine::make<Tutorial>(position, text);
}

// Only queues the id. If a slot is running, the tip is picked up when its turn comes; otherwise
// showTutorial() has to be called to start the queue.
void TutorialView::addTutorialNeedShow(int id) { needShow_.push_back(id); }

// Null for an unknown id. The map keeps ownership, and adding another tip under the same id
// replaces this one.
const Tutorial* TutorialView::getTutorial(int id) const {
  const auto found = tutorials_.find(id);
  return found == tutorials_.end() ? nullptr : found->second.get();
}

// Starts the queue, then calls itself at the end of each slot until the queue is empty. An id
// whose tip is unknown or already shown opens no bubble, but still leaves the queue and uses up
// its slot.
void TutorialView::showTutorial() {
  if (needShow_.empty() || busy_) return;
  const int id = needShow_.front();
  // reset clears busy_ without stopping a slot that is still waiting. Stopping it here keeps two
  // chains from working through the queue at once.
  stopActions();
  busy_ = true;
  run(act::sequence({act::call([this, id] {
                       showTutorial(id);
                       const auto queued = std::find(needShow_.begin(), needShow_.end(), id);
                       if (queued != needShow_.end()) needShow_.erase(queued);
                     }),
                     act::wait(kTipSlot), act::call([this] {
                       busy_ = false;
                       showTutorial();
                     })}));
}

void TutorialView::showTutorial(int id) {
  const auto found = tutorials_.find(id);
  if (found == tutorials_.end() || found->second->getShow()) return;
  Tutorial& tip = *found->second;
  setContentTutorial(tip.getPosision(), tip.getText());
  tip.setShow(true);
}

// The text is set first because the box takes its height from the label. At a scale of 1, text 60
// high gives 116 and is raised to the minimum of 134, while text 90 high gives 146.
void TutorialView::setContentTutorial(Vec2 position, const std::string& text) {
  if (!bubble_) makeBubble();
  label_->setString(text);
  // A tip may arrive while the last one is still growing or shrinking; its sequence would
  // otherwise go on to scale and hide the new bubble.
  bubble_->stopActions();
  bubble_->setVisible(false);
  bubble_->setPosition(position);

  const engine::Size box{fScale(kBoxWidth),
                         std::max(label_->height() + fScale(kBoxPadding), fScale(kBoxMinHeight))};
  box_->setContentSize(box);
  bubble_->setContentSize({box.width, box.height + fScale(kPointerRoom)});

  const float pointerX = box.width - fScale(kPointerInset);
  // A point in the upper half, or exactly in the middle, gets its bubble below, where there is
  // more room. For a box 134 high the bubble is 164: here the box's middle is at 67 and the
  // pointer at 142.2, and in the other case they are at 97 and 21.8.
  if (position.y >= height() / 2) {
    // Hangs below the point, the pointer on top of the box.
    bubble_->setAnchor({kBubbleAnchorX, 1});
    box_->setPosition(box.center());
    pointer_->setPosition({pointerX, box.height + fScale(kPointerOverlap)});
    pointer_->setFlippedY(false);
  } else {
    // Stands above the point, the pointer under the box.
    bubble_->setAnchor({kBubbleAnchorX, 0});
    box_->setPosition({box.width / 2, bubble_->height() - box.height / 2});
    pointer_->setPosition({pointerX, bubble_->height() - box.height - fScale(kPointerOverlap)});
    pointer_->setFlippedY(true);
  }
  // Must follow the placing above, since it shifts those values. They are set anew for each tip,
  // so shifts do not add up.
  keepBoxOnScreen(position.x);
  label_->setPosition(box.center());

  bubble_->setScale(0);
  bubble_->setVisible(true);
  bubble_->run(
      act::sequence({act::scaleTo(kBubbleGrowSeconds, 1, ease::backIn), act::wait(kBubbleReadSeconds),
                     act::scaleTo(kBubbleShrinkSeconds, 0), act::hide()}));
}

void TutorialView::keepBoxOnScreen(float pointX) {
  // A point near a side edge would push the box past it; the box then slides along, and the pointer with it
  // only as far as it must to stay on the box's straight edge.
  const float boxWidth = box_->width();
  const float left = pointX - kBubbleAnchorX * boxWidth;
  // Positive moves right, negative left. With a box of 310 on a screen 1280 wide, a point at x 100
  // gives left = -117 and a shift of 117; a point at 1250 gives left = 1033, a right edge of 1343
  // and a shift of -63. In the second case the pointer is held between -21 and 205, so it moves
  // from 258 to 205.
  const float shift = std::max(0.0f, -left) - std::max(0.0f, left + boxWidth - width());
  if (shift == 0) return;
  box_->setX(box_->position().x + shift);
  const float reach = fScale(kPointerReach);
  pointer_->setX(std::clamp(pointer_->position().x, shift + reach, shift + boxWidth - reach));
}

void TutorialView::makeBubble() {
  bubble_ = add(engine::Node::create());
  auto box = engine::NineSliceSprite::create("bg_tut_1.png");
  box_ = bubble_->add(box ? box : engine::NineSliceSprite::create());
  box_->setAnchor(engine::anchor::kCenter);
  auto pointer = engine::Sprite::create("bg_tut_1a.png");
  pointer_ = bubble_->add(pointer ? pointer : engine::Sprite::create());
  pointer_->setAnchor(engine::anchor::kCenter);
  pointer_->setPosition({0, 0});
  // The label is a child of the box and moves with it. The pointer is a child of the bubble, which
  // is why keepBoxOnScreen has to move it separately.
  label_ = box_->add(engine::Label::create("", tarvo::font::kRegular, fScale(kFontSize)));
  label_->setTextColor(engine::color::kWhite);
  label_->setAnchor(engine::anchor::kCenter);
  label_->setAlignment(engine::TextAlign::Center);
  label_->setDimensions({fScale(kTextWidth), 0});
}

// Lets every lesson and tip play again. The queue is kept, and neither the hand nor an open bubble
// is stopped.
void TutorialView::reset() {
  doneActions_.clear();
  for (auto& [id, tip] : tutorials_) tip->setShow(false);
  busy_ = false;
}

// The hand

bool TutorialView::switchAction(int action) {
  if (doneActions_.contains(action)) return false;
  actionIndex_ = action;
  doneActions_[action] = true;
  switch (action) {
    case kTurnCue:
      hideFocusHand(true);
      hand_->setVisible(true);
      slide_->setVisible(true);
      hand_->setRotation(0);
      animationHandMove();
      animationFocusHole();
      arrow_->setVisible(true);
      break;
    case kPullPower:
      showPowerBarLesson();
      break;
    case kShowRollback:
      showRollbackLesson();
      break;
    case kRollbackPressed:
      hideFocusHand(true);
      hand_->stopActions();
      hand_->setVisible(false);
      break;
    default:
      break;
  }
  return true;
}

// The arrow is left alone, so it goes on hopping beside the table during this lesson until the
// shot is made.
void TutorialView::showPowerBarLesson() {
  hand_->stopActions();
  hand_->setRotation(0);
  slide_->setVisible(false);
  hand_->setVisible(true);
  const float x = fScale(99);
  const float table = contentArea_->position().y;
  // The move of zero seconds puts the hand back at the top of each round; the stroke then covers
  // 177 + 41 = 218 units downwards.
  hand_->run(act::forever(
      act::sequence({act::moveTo(0, {x, table + fScale(177)}),
                     act::moveTo(kHandStrokeSeconds, {x, table - fScale(41)}, ease::sineInOut)})));
}

void TutorialView::showRollbackLesson() {
  // Points up and to the right, at the button in the corner.
  constexpr float kPointingUpRight = 120;
  hand_->stopActions();
  hand_->setVisible(true);
  hand_->setRotation(kPointingUpRight);
  const float right = width();
  // A round lasts 1.5 seconds: rings hidden and hand set back, half a second of approach, then a
  // second of pulsing, which is time for two pulses of 0.5.
  hand_->run(act::forever(act::sequence({act::call([this, right] {
                                           hideFocusHand(true);
                                           hand_->setPosition({right - fScale(111), fScale(90)});
                                         }),
                                         act::moveTo(0.5f, {right - fScale(60), fScale(105)}),
                                         act::call([this] { animationHandFocus(); }), act::wait(1)})));
}

// Only the first turn of the cue leads on to the power lesson. After that actionIndex_ has moved
// on, and later turns just keep the slide hidden.
void TutorialView::onMoveCue() {
  slide_->setVisible(false);
  if (actionIndex_ <= kTurnCue) switchAction(kPullPower);
}

void TutorialView::onKickActionCue() {
  hand_->stopActions();
  slide_->setVisible(false);
  hand_->setVisible(false);
  arrow_->stopActions();
  arrow_->setVisible(false);
}

void TutorialView::animationHandMove() {
  hand_->stopActions();
  const Vec2 top = handStrokeTop();
  const Vec2 bottom{top.x, contentArea_->position().y - fScale(92)};
  hand_->run(act::forever(
      act::sequence({act::moveTo(0, top), act::moveTo(kHandStrokeSeconds, bottom, ease::sineInOut)})));
}

void TutorialView::animationFocusHole() {
  arrow_->stopActions();
  const Vec2 place = arrowPlace();
  arrow_->setPosition(place);
  const float hop = fScale(kArrowHop);
  // The first hop covers 8 units down from the resting place; after that the arrow swings the full
  // 16 between its two ends.
  arrow_->run(
      act::forever(act::sequence({act::moveTo(kArrowHopSeconds, {place.x, place.y - hop}, ease::sineIn),
                                  act::moveTo(kArrowHopSeconds, {place.x, place.y + hop}, ease::sineOut)})));
}

// The rings are made once, as children of the hand so that they travel with it, and reused. An
// empty sprite stands in for a missing picture, so focusRings_ holds no null.
void TutorialView::animationHandFocus() {
  while (focusRings_.size() < kRingScales.size()) {
    auto ring = tarvo::addSprite(hand_, "bi_fc.png", fScale(0, 24));
    if (!ring) ring = hand_->add(engine::Sprite::create());
    focusRings_.push_back(ring);
  }
  hideFocusHand(false);
  if (!ringPulse_) {
    ringPulse_ = act::forever(act::sequence({act::call([this] { pulseRings(); }), act::wait(kRingSeconds)}));
  }
  // The pulse of the last round may still be running on the hand. It is stopped by its tag alone,
  // because stopping all actions would also end the lesson's loop that made this call.
  hand_->stopAction(kRingPulseTag);
  hand_->run(ringPulse_, kRingPulseTag);
}

void TutorialView::pulseRings() {
  for (size_t i = 0; i < focusRings_.size() && i < kRingScales.size(); ++i) {
    engine::Sprite& ring = *focusRings_[i];
    ring.stopActions();
    // The last pulse left the ring faded out and grown, so both are set back before it starts
    // again.
    ring.setOpacity(255);
    ring.setScale(kRingScales[i][0]);
    ring.run(act::together({act::scaleTo(kRingSeconds, kRingScales[i][1]), act::fadeOut(kRingSeconds)}));
  }
}

// Hiding does not stop the pulse on the hand. It may go on restarting the rings, but pulseRings
// never changes their visibility, so they stay unseen.
void TutorialView::hideFocusHand(bool hide) {
  for (const auto& ring : focusRings_) {
    ring->setVisible(!hide);
    ring->stopActions();
  }
}

}  // namespace kavo

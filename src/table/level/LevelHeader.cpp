/*
 * Builds the top strip of the level screen in init and afterwards changes only what its children
 * show. The turn count is not kept here: the label shows the number it is handed. A star's state
 * lives both in lit_ and in its button's picture, and showStar changes the two together, whether
 * the order comes from setStar, resetStar or a finished burst. Running bursts are held in
 * starAnimations_, so that resetStar can drop them before they light a star.
 */
#include "table/level/LevelHeader.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/core/Scale.h"
#include "framework/ui/Factories.h"
#include "framework/ui/Fonts.h"

namespace kavo {
namespace {

// Layout units, from the header's right edge unless said otherwise.
constexpr float kHeight = 84;
constexpr float kCountBoxX = 195;
constexpr engine::Size kCountBox{145, 49};
constexpr float kSpineIconX = 246;
constexpr float kTurnLabelX = 203;
constexpr float kTurnFontSize = 26;
constexpr float kAddTurnX = 147;
constexpr engine::Size kAddTurnSize{55, 55};
constexpr float kAddTurnReach = 50;  // of touch room to its left
constexpr float kFirstStarX = 136;   // from the middle
constexpr float kStarSpacing = 81;
constexpr engine::Size kStarSize{70, 68};

constexpr engine::Color kTurnColor{66, 66, 66, 255};
constexpr const char* kStarOff = "star_normal.png";
constexpr const char* kStarOn = "star_win.png";
constexpr float kStarBurstSeconds = 0.8f;  // until the star shows lit under the burst
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.3f;

}  // namespace

using engine::Vec2;
using tarvo::fScale;
using tarvo::fScales;

bool LevelHeader::init() {
  // The size comes first, since every place below is worked out from the width and height set
  // here.
  setContentSize({engine::visibleSize().width, fScale(kHeight)});
  setAnchor(engine::anchor::kCenter);
  const float right = width();
  const float middle = height() / 2;

  tarvo::addScale9Sprite(this, "bg_text.png", {right - fScale(kCountBoxX), middle}, fScales(kCountBox));
  spineIcon_ = tarvo::addSprite(this, "spine_icon.png", {right - fScale(kSpineIconX), middle}).get();
  turnLabel_ = add(engine::Label::create("0", tarvo::font::kBold, fScale(kTurnFontSize)));
  turnLabel_->setTextColor(kTurnColor);
  turnLabel_->setPosition({right - fScale(kTurnLabelX), middle});

  const auto addTurns = tarvo::addButton(this, "bt_add2.png", {right - fScale(kAddTurnX), middle},
                                         {.size = fScales(kAddTurnSize)});
  // Later calls use the button and the icon without a null check, so init fails when either is
  // absent.
  if (!addTurns || !spineIcon_) return false;
  // The extra touch room lies on the side of the turn count, which sits 203 units from the edge
  // against the button's 147.
  addTurns->setTouchPadding(0, 0, fScale(kAddTurnReach), 0);
  addTurnButton_ = addTurns.get();

  for (int i = 0; i < kGoalCount; ++i) {
    starButtons_[i] = tarvo::addButton(this, kStarOff, starPlace(i), {.size = fScales(kStarSize)});
    if (!starButtons_[i]) return false;
    starButtons_[i]->setTag(i + 1);
  }
  return true;
}

Vec2 LevelHeader::starPlace(int index) const {
  // Index 0 sits 136 layout units right of the middle and index 2 sits 136 + 2 * 81 = 298 units
  // right of it.
  return {width() / 2 + fScale(kFirstStarX) + fScale(kStarSpacing) * static_cast<float>(index), height() / 2};
}

void LevelHeader::setTurns(int turns) { turnLabel_->setString(std::to_string(turns)); }

void LevelHeader::showStar(int index, bool lit) {
  // at() throws on an index out of range, so callers check theirs first, as animationEatStar does.
  lit_.at(index) = lit;
  starButtons_.at(index)->setBackgroundImage(lit ? kStarOn : kStarOff);
}

void LevelHeader::setStar(const Stars& flags) {
  for (int i = 0; i < kGoalCount; ++i) showStar(i, flags[i] == 1);
}

void LevelHeader::resetStar() {
  for (int i = 0; i < kGoalCount; ++i) showStar(i, false);
  for (const engine::Shared<engine::Node>& burst : starAnimations_) burst->removeFromParent();
  starAnimations_.clear();
}

void LevelHeader::animationEatStar(int index) {
  if (index < 0 || index >= kGoalCount) return;
  const auto burst = engine::SkeletonAnimation::create("star.json", "star.atlas", fScale(1));
  // Without the skeleton the star lights at once, so a met goal still shows.
  if (!burst) {
    showStar(index, true);
    return;
  }
  burst->setPosition(starPlace(index));
  burst->play("animation", false);
  starAnimations_.emplace_back(burst);
  add(burst, 1);
  // The star is lit as the burst settles; a reset in the meantime has already removed both.
  engine::Node* node = burst.get();
  burst->run(engine::act::sequence(
      {engine::act::wait(kStarBurstSeconds), engine::act::call([this, index, node] {
         showStar(index, true);
         // The list gives up its hold here, while the parent still holds the burst; the next
         // action then takes it off the parent.
         std::erase_if(starAnimations_, [node](auto& held) { return held.get() == node; });
       }),
       engine::act::removeFromParent()}));
}

void LevelHeader::animationAddSpine() {
  // Both scales are absolute, so a pulse that cuts another short still ends at 1.
  spineIcon_->stopActions();
  spineIcon_->run(engine::act::sequence(
      {engine::act::scaleTo(kPulseSeconds, kPulseScale), engine::act::scaleTo(kPulseSeconds, 1)}));
}

void LevelHeader::setOnAddTurns(std::function<void()> action) {
  addTurnButton_->setOnClick(std::move(action));
}

void LevelHeader::setOnStar(const std::function<void(int)>& action) {
  // Each button gets its own copy of the action and its index, because the lambda outlives this
  // call.
  for (int i = 0; i < kGoalCount; ++i) starButtons_[i]->setOnClick([action, i] { action(i); });
}

}  // namespace kavo

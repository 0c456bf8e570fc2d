/*
 * Shows one goal as a star with text and, when the goal is met, plays a timed change from grey to
 * gold. applyData puts the line back to its unmet look before it sets the text; showGoal builds on
 * it and then takes the text from the goal itself. The timing lives in one action sequence on the
 * gold star, so stopping that node's actions cancels both the pending spin and the turn to gold.
 * The grey star stays visible throughout.
 */
#include "screens/popups/LineGameResult.h"

#include "engine/actions/Actions.h"
#include "screens/popups/PopupKit.h"

namespace kavo {
namespace {

namespace act = engine::act;
using tarvo::fScale;

// Layout units.
constexpr float kStarX = 78;
constexpr float kTextX = 121;
constexpr float kTextRaise = 5;
constexpr float kTextWidth = 570;  // clear of the frame's right edge
constexpr float kTextSize = 26;

constexpr char kStarAnimation[] = "animation";
/// How long the star spins before it settles as the gold star.
constexpr float kSpinSeconds = 0.8f;
/// The text of a met goal.
constexpr engine::Color kMetColor{246, 242, 186, 255};

tarvo::LabelStyle textStyle() {
  return {.size = fScale(kTextSize),
          .anchor = engine::anchor::kLeft,
          .align = engine::TextAlign::Left,
          .dimensions = {fScale(kTextWidth), 0}};
}

engine::Size textBox() { return tarvo::fScales(kTextWidth, LineGameResult::kHeight); }

}  // namespace

bool LineGameResult::init() {
  const engine::Size size = tarvo::fScales(kWidth, kHeight);
  setContentSize(size);
  setAnchor(engine::anchor::kCenter);
  const engine::Vec2 star{fScale(kStarX), size.height / 2};
  greyStar_ = tarvo::addSprite(this, "star_normal.png", star);
  goldStar_ = tarvo::addSprite(this, "star_win.png", star);
  text_ = tarvo::addLabel(this, "", {fScale(kTextX), size.height / 2 + fScale(kTextRaise)}, textStyle());
  starAnimation_ = engine::SkeletonAnimation::create("star.json", "star.atlas", fScale(1));
  if (!greyStar_ || !goldStar_ || !text_ || !starAnimation_) return false;
  goldStar_->setVisible(false);
  starAnimation_->setPosition(star);
  starAnimation_->setVisible(false);
  addChild(starAnimation_);
  return true;
}

void LineGameResult::applyData(bool achieved, const std::string& text, float delay) {
  goal_ = nullptr;
  text_->setTextColor(engine::color::kWhite);
  // The line can be filled again while an earlier spin is still waiting or running; without this,
  // its later steps would turn the new goal gold.
  goldStar_->stopActions();
  goldStar_->setVisible(false);
  starAnimation_->setVisible(false);
  greyStar_->setVisible(true);
  setText(text);
  if (achieved) animation(delay);
}

void LineGameResult::showGoal(engine::Shared<RuleModel> goal, bool achieved, float delay) {
  applyData(achieved, {}, delay);
  // This has to follow applyData, which clears goal_. The text callback below takes its own
  // reference, so the goal stays valid for it even after the line moves on to another.
  goal_ = std::move(goal);
  // A goal's text is made from its parameters in the current language, again whenever that changes.
  if (goal_)
    kit::keepFitting(text_.get(), textStyle(), textBox(), [goal = goal_] { return goal->getString(); });
}

void LineGameResult::animation(float delay) {
  goldStar_->stopActions();
  goldStar_->setVisible(false);
  // The skeleton is started but held still and hidden, so that the spin begins only when the wait
  // is over. With a delay of 0.5 it shows from 0.5 to 1.3 seconds, and then the gold star and the
  // text colour change together.
  starAnimation_->setUpdating(false);
  starAnimation_->play(kStarAnimation, false);
  starAnimation_->setVisible(false);
  goldStar_->run(act::sequence({
      act::wait(delay),
      act::call([this] {
        starAnimation_->setUpdating(true);
        starAnimation_->setVisible(true);
      }),
      act::wait(kSpinSeconds),
      act::call([this] {
        starAnimation_->setUpdating(false);
        starAnimation_->setVisible(false);
        goldStar_->setVisible(true);
        text_->setTextColor(kMetColor);
      }),
  }));
}

void LineGameResult::stopAnimation() {
  goldStar_->stopActions();
  goldStar_->setVisible(false);
  starAnimation_->setVisible(false);
  starAnimation_->setUpdating(false);
  text_->setTextColor(engine::color::kWhite);
}

void LineGameResult::setText(const std::string& text) {
  // A text that is too long for the line gets a smaller font.
  kit::keepFitting(text_.get(), textStyle(), textBox(), [text] { return text; });
}

// False while the delay and the spin last, even for a met goal.
bool LineGameResult::isStarGold() const { return goldStar_->isVisible(); }

}  // namespace kavo

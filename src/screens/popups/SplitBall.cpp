#include "screens/popups/SplitBall.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "framework/ui/Factories.h"

namespace kavo {
namespace {

namespace act = engine::act;
using tarvo::fScale;

constexpr int kBallCount = 15;
constexpr int kEightBall = 8;
constexpr float kFirstBallX = 300;   // layout units
constexpr float kBallPitch = 113.5;  // layout units
constexpr float kBallY = 90;         // layout units
constexpr float kBallDelay = 0.1f;   // s, between one ball and the next
constexpr float kSwellSeconds = 0.25f;
constexpr float kTwinkleSeconds = 0.2f;
constexpr int kTwinkleTag = 1;
constexpr int kPulseTag = 2;
constexpr int kPopTag = 3;

bool isSolidBall(int number) { return number < kEightBall; }

}  // namespace

bool SplitBall::init() {
  if (!BasePopup::init()) return false;
  swallows(true);
  setTimeToClose(kSecondsShown);

  const auto banner = tarvo::addSprite(this, "bg_chonbi.png", engine::visibleSize().center());
  if (!banner) return false;
  setContent(banner);
  const float w = banner->width();
  title_ = tarvo::addLabel(
      banner, "text_solid_ball", {w / 2, fScale(200)},
      {.font = tarvo::font::kBold, .size = fScale(50), .stringCase = tarvo::StringCase::Upper});
  stars_[0] = tarvo::addSprite(banner, "bg_chonbi_sao.png", {fScale(205), 0});
  stars_[1] = tarvo::addSprite(banner, "bg_chonbi_sao.png", {w - fScale(205), fScale(260)});

  for (int number = 1; number <= kBallCount; ++number) {
    // The stripes take the solids' places; the eight, always hidden, would come after the seventh.
    const int place = number <= kEightBall ? number - 1 : number - kEightBall - 1;
    char name[32];
    std::snprintf(name, sizeof name, "bigball_%02d.png", number);
    auto ball = tarvo::addSprite(banner, name, {fScale(kFirstBallX + place * kBallPitch), fScale(kBallY)});
    if (!ball) return false;
    ball->setVisible(false);
    balls_.push_back(std::move(ball));
  }
  return title_ && stars_[0] && stars_[1];
}

void SplitBall::showSplitBall(bool solid) {
  solid_ = solid;
  title_->setKeyText(solid ? "text_solid_ball" : "text_stripe_ball");
  showPopup();
}

void SplitBall::manualShow() {
  twinkle(stars_[0].get(), 1);
  twinkle(stars_[1].get(), 2);
  popUpBalls();
  didFinishAnimation(kShow);
}

void SplitBall::manualHide() { didFinishAnimation(kHide); }

/// Dims and shrinks the star, and brings it back, then rests a while; for ever.
void SplitBall::twinkle(engine::Sprite* star, float pause) {
  star->stopActions();
  star->setOpacity(255);
  star->setScale(1);
  star->run(act::forever(act::sequence(
                {act::fadeOut(kTwinkleSeconds), act::fadeIn(kTwinkleSeconds), act::wait(pause)})),
            kTwinkleTag);
  star->run(act::forever(act::sequence(
                {act::scaleTo(kTwinkleSeconds, 0.1f), act::scaleTo(kTwinkleSeconds, 1), act::wait(pause)})),
            kPulseTag);
}

/// The player's seven balls swell into view one after another; the others and the eight stay hidden.
void SplitBall::popUpBalls() {
  int place = 0;
  for (int number = 1; number <= kBallCount; ++number) {
    engine::Sprite* ball = balls_[number - 1].get();
    const bool shown = number != kEightBall && isSolidBall(number) == solid_;
    ball->stopAction(kPopTag);
    ball->setVisible(shown);
    if (!shown) continue;
    ball->setScale(0);
    ball->run(act::sequence({act::wait(kBallDelay * place++), act::scaleTo(kSwellSeconds, 1.2f),
                             act::scaleTo(kSwellSeconds, 1)}),
              kPopTag);
  }
}

}  // namespace kavo

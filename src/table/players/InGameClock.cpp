#include "table/players/InGameClock.h"

#include <algorithm>
#include <vector>

#include "engine/actions/Actions.h"
#include "framework/ui/Factories.h"
#include "framework/ui/display/FunctionInterval.h"
#include "services/manager/GameManager.h"

namespace kavo {
namespace {

namespace act = engine::act;

constexpr float kFull = 100;  // percent
/// The marker goes round once as the ring empties.
constexpr float kDegreesPerPercent = 3.6f;

/// The count runs in stages, each to so much of the time left at its end.
struct Stage {
  float endsAt;  // share of the turn
  float leftAt;  // percent
};
constexpr Stage kStages[] = {{1.f / 3, 60}, {2.f / 3, 30}, {1, 0}};

/// The colour runs from green, at half the time left, to red at none.
constexpr float kTurnsAt = 50;  // percent
constexpr engine::Color kPlenty = engine::color::kGreen;
constexpr engine::Color kNone{185, 0, 40};

/// Without asking for the game's manager, which a clock may outlive.
void silence() {
  if (tarvo::BaseManager* game = tarvo::BaseManager::getInstance()) game->stopEff(InGameClock::kClockSound);
}

}  // namespace

engine::Shared<InGameClock> InGameClock::create() {
  auto clock = engine::make<InGameClock>();
  return clock->init() ? clock : nullptr;
}

bool InGameClock::init() {
  setIgnoresAnchor(false);
  sprite_ = engine::Sprite::create("progress_center.png");
  center_ = tarvo::addSprite(this, "progress_bar.png");
  if (!sprite_ || !center_) return false;
  const engine::Vec2 middle = sprite_->getContentSize().center();
  timer_ = engine::RadialProgress::create(sprite_->spriteFrame());
  if (!timer_) return false;
  // Uncovered anticlockwise, the ring ends where the marker points as the marker turns clockwise.
  timer_->setReversed(true);
  timer_->setPosition(middle);
  timer_->setPercentage(0);
  addChild(timer_);
  // Over the ring, whose end it marks.
  head_ = tarvo::addSprite(this, "progress_head.png", middle, engine::anchor::kBottom);
  if (!head_) return false;
  setContentSize(center_->getContentSize());
  center_->setPosition(center_->getContentSize().center());
  stop();
  return true;
}

InGameClock::~InGameClock() { silence(); }

void InGameClock::onEnter() {
  Layer::onEnter();
  // The count waited while the clock was away, and goes on.
  if (warned_ && timer_->hasActions()) manager().play(kClockSound, true);
}

void InGameClock::onExit() {
  // A ticking that went on would outlive the table it belongs to.
  silence();
  Layer::onExit();
}

void InGameClock::run(float elapsed, float total) {
  stop();
  setVisible(true);
  timer_->setPercentage(total > 0 ? kFull - elapsed * kFull / total : 0);
  showTimeLeft();

  std::vector<engine::Shared<engine::Action>> steps;
  // A turn of no length has no stages, and is over.
  float start = 0;
  for (const Stage& stage : kStages) {
    const float end = total * stage.endsAt;
    if (total > 0 && elapsed < end) {
      steps.push_back(timer_->progressTo(end - std::max(elapsed, start), stage.leftAt));
    }
    start = end;
  }
  steps.push_back(act::call([this] { timeOut(); }));
  timer_->run(tarvo::FunctionInterval::create(act::sequence(std::move(steps)),
                                              [this](engine::Node*, double) { tick(); }));
}

void InGameClock::showTimeLeft() {
  head_->setRotation(kDegreesPerPercent * (kFull - timer_->percentage()));
  setColor();
}

void InGameClock::tick() {
  showTimeLeft();
  const float spent = kFull - timer_->percentage();
  if (spent > kWarnAfter && spent < kFull && !warned_) {
    warned_ = true;
    manager().play(kClockSound, true);
    manager().vibrate();
  }
}

void InGameClock::timeOut() {
  // Stopped first, so that the handler may start the next turn's count.
  stop();
  if (const auto timedOut = onTimeOut_) timedOut();
}

void InGameClock::setColor() {
  const engine::Color color = colorOf(timer_->percentage());
  timer_->setColor(color);
  center_->setColor(color);
  head_->setColor(color);
}

engine::Color InGameClock::colorOf(float percentLeft) {
  const float t = std::clamp((kTurnsAt - percentLeft) / kTurnsAt, 0.f, 1.f);
  const auto channel = [t](uint8_t from, uint8_t to) {
    return static_cast<uint8_t>(static_cast<float>(from) + (static_cast<float>(to) - from) * t);
  };
  return {channel(kPlenty.r, kNone.r), channel(kPlenty.g, kNone.g), channel(kPlenty.b, kNone.b)};
}

void InGameClock::stop() {
  timer_->stopActions();
  timer_->setPercentage(0);
  setColor();
  setVisible(false);
  silence();
  warned_ = false;
}

}  // namespace kavo

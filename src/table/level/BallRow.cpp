/*
 * Lays out the icons of the wanted balls over a row of empty places, and puts turning rings round
 * the same balls on the table. Icons, places and rings are made on first need and then kept, so
 * being in a container does not mean being shown: for icons and places the parent tells, for rings
 * the visibility.
 */
#include "table/level/BallRow.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/core/Format.h"
#include "framework/core/Scale.h"
#include "framework/ui/Factories.h"
#include "simulation/board/BoardModel.h"
#include "table/view/BoardView.h"

namespace kavo {
namespace {

// Layout units.
constexpr float kHeight = 84;
constexpr float kFirstX = 149;
constexpr float kSpacing = 62;
constexpr float kIconDrop = 47;  // from the top
constexpr float kSlotDrop = 2;   // by which a bubble sits below its ball

constexpr float kRingTurnSeconds = 3;  // a whole turn
constexpr int kRingSpinTag = 1;

}  // namespace

using engine::Vec2;
using tarvo::fScale;

bool BallRow::init() {
  setContentSize({engine::visibleSize().width, fScale(kHeight)});
  setAnchor(engine::anchor::kCenter);
  return true;
}

// With fScale leaving the numbers as they are, index 2 gives x = 149 + 62 * 2 = 273 and y = 84 -
// 47 = 37.
Vec2 BallRow::getPositionBall(int index) {
  return {fScale(kFirstX) + fScale(kSpacing) * static_cast<float>(index),
          fScale(kHeight) - fScale(kIconDrop)};
}

void BallRow::addBallNeedEat(const std::vector<int>& balls, int slots, bool rebuild) {
  // Only detached: the map still owns the icons, and the loop below puts back those that are
  // wanted.
  for (auto& [ball, icon] : ballIcons_) icon->removeFromParent();

  // Without `rebuild` the places stay as they were and `slots` is not read.
  if (rebuild) {
    for (const engine::Shared<engine::Sprite>& slot : ballSlots_) slot->removeFromParent();
    for (int i = 0; i < slots; ++i) {
      if (i >= static_cast<int>(ballSlots_.size())) {
        const auto slot = engine::Sprite::create("bg_bi.png");
        // Places are made in order, so a missing picture ends the row here.
        if (!slot) break;
        ballSlots_.push_back(slot);
      }
      engine::Sprite& slot = *ballSlots_[i];
      slot.setVisible(true);
      slot.setPosition(getPositionBall(i) + Vec2{0, -fScale(kSlotDrop)});
      addChild(ballSlots_[i]);
    }
  }

  for (size_t k = 0; k < balls.size(); ++k) {
    auto found = ballIcons_.find(balls[k]);
    if (found == ballIcons_.end()) {
      const auto icon = engine::Sprite::create(tarvo::formatText("bi%d.png", balls[k]));
      // The ball's place stays empty, since positions follow k and not the number of icons made.
      if (!icon) continue;
      found = ballIcons_.emplace(balls[k], icon).first;
    }
    engine::Sprite& icon = *found->second;
    icon.setVisible(true);
    icon.setPosition(getPositionBall(static_cast<int>(k)));
    // Z-order 1 keeps the icon above its bubble.
    addChild(found->second, 1);
  }
  setVisible(true);
}

void BallRow::focusBall(const std::vector<int>& balls, const BoardModel& model, BoardView& view) {
  // Stops the old turning too, so a reused ring does not gather a second rotation.
  hideAllFocusBall(false);
  size_t k = 0;
  for (int ball : balls) {
    // Skipped balls use up no ring: for balls 2, 5 and 9 with 5 off the table, rings 0 and 1 mark
    // 2 and 9.
    if (!model.getBalls().isInPlay(ball)) continue;
    if (k == focusRings_.size()) {
      const auto ring = engine::Sprite::create("bi_fc_2.png");
      if (!ring) return;
      focusRings_.push_back(ring);
      // A ring joins the view only when it is made, so later calls must pass the same view.
      view.addChild(ring, BoardView::kClothZOrder);
    }
    engine::Sprite& ring = *focusRings_[k++];
    ring.setPosition(view.pointOf(model, model.positionOfBall(ball)));
    ring.setVisible(true);
    ring.run(engine::act::forever(engine::act::rotateBy(kRingTurnSeconds, 360)), kRingSpinTag);
  }
}

void BallRow::hideAllFocusBall(bool show) {
  for (const engine::Shared<engine::Sprite>& ring : focusRings_) {
    // Showing the rings again does not restart the turning; focusBall does that.
    if (!show) ring->stopActions();
    ring->setVisible(show);
  }
}

engine::Sprite* BallRow::iconOf(int ball) const {
  const auto found = ballIcons_.find(ball);
  // A cached icon that is not in the row at present counts as absent.
  return found != ballIcons_.end() && found->second->parent() == this ? found->second.get() : nullptr;
}

int BallRow::slotCount() const {
  return static_cast<int>(
      std::ranges::count_if(ballSlots_, [this](auto& slot) { return slot->parent() == this; }));
}

int BallRow::ringCount() const {
  return static_cast<int>(std::ranges::count_if(focusRings_, [](auto& ring) { return ring->isVisible(); }));
}

}  // namespace kavo

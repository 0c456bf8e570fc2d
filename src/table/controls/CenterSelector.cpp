#include "table/controls/CenterSelector.h"

#include <algorithm>

#include "framework/ui/Factories.h"

namespace kavo {

using engine::Vec2;

engine::Shared<engine::Sprite> CenterSelector::getCenterBackground() {
  return engine::Sprite::create("table_tambi.png");
}

// Lays out the pad and its mark. The mark must exist before any value is set or read, since
// reach() depends on its width.
bool CenterSelector::addAnchorNode() {
  const float margin = tarvo::fScale(32);
  limit_ = {{margin, margin}, {width() - 2 * margin, height() - 2 * margin}};
  mark_ = tarvo::addSprite(this, "table_tambi_2.png", tarvo::middleOf(this)).get();
  return mark_ != nullptr;
}

// Clamps to the inset rectangle first, then to the circle of radius reach(). With a reach of 100,
// an offset of (90, 120) has length 150 and becomes (60, 80).
void CenterSelector::updateValue(Vec2 point) {
  const Vec2 within{std::clamp(point.x, limit_.left(), limit_.right()),
                    std::clamp(point.y, limit_.bottom(), limit_.top())};
  const Vec2 offset = within - tarvo::middleOf(this);
  moveMark(offset.length() > reach() ? offset.normalized() * reach() : offset);
}

void CenterSelector::moveMark(Vec2 offset) {
  offset_ = offset;
  mark_->setPosition(tarvo::middleOf(this) + offset);
}

}  // namespace kavo

/*
 * Builds a pad from what the derived class supplies: the background, then the value's marker, and
 * reset() last, once both exist.
 */
#include "table/controls/iSelector.h"

#include "framework/core/Scale.h"

namespace kavo {

bool iSelector::init() {
  const auto background = getCenterBackground();
  if (!ViewControl::init() || !background) return false;
  setContentSize(tarvo::fScales(kSide, kSide));
  add(background)->setPosition(getContentSize().center());
  if (!addAnchorNode()) return false;
  reset();
  return true;
}

}  // namespace kavo

/*
 * Lays out a small card with two text lines and fills them with a star count and a gold amount.
 * init must succeed before applyData is called, because applyData uses both labels without
 * checking them.
 */
#include "screens/popups/ItemAccount.h"

#include <algorithm>
#include <limits>

#include "framework/core/Format.h"
#include "framework/core/Text.h"
#include "framework/ui/Factories.h"

namespace kavo {
namespace {

using tarvo::fScale;

constexpr engine::Color kHeadingColor{223, 219, 0};
constexpr int kCashDigits = 9;

tarvo::LabelStyle cardText(engine::Color color = engine::color::kWhite) {
  return {.font = tarvo::font::kBold, .size = fScale(23), .color = color};
}

}  // namespace

bool ItemAccount::init() {
  setAnchor(engine::anchor::kCenter);
  setContentSize(tarvo::fScales(280, 212));
  const float w = width();
  tarvo::addScale9Sprite(this, "bg_icon.png", tarvo::middleOf(this), getContentSize());
  tarvo::addLabel(this, "", {w / 2, fScale(164)}, cardText(kHeadingColor));
  starLabel_ = tarvo::addLabel(this, "", {w / 2, fScale(118)}, cardText());
  cashLabel_ = tarvo::addLabel(this, "", {w / 2, fScale(73)}, cardText());
  return starLabel_ && cashLabel_;
}

// Can be called again at any time after init, as each call replaces both texts. Gold outside the
// unsigned 32-bit range stops at its ends: -5 is shown as 0, and 5,000,000,000 as 4294967295
// before the separators go in.
void ItemAccount::applyData(int stars, int64_t gold) {
  starLabel_->setString(tarvo::formatText("Star: %d", stars));
  // The amount is shown within what the formatter takes, rather than wrapped round.
  const auto shown =
      static_cast<uint32_t>(std::clamp<int64_t>(gold, 0, std::numeric_limits<uint32_t>::max()));
  cashLabel_->setString(tarvo::formatText("Cash: %s $", tarvo::moneyFormater(shown, kCashDigits, ".", ",")));
}

}  // namespace kavo

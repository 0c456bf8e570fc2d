// Where a label's letters stand on the screen, for the galleries that check texts for overlaps and clipping.
#pragma once

#include <algorithm>

#include "engine/scene/Label.h"

namespace kavo {

/// Where the letters are, which may be less than the label's box.
inline engine::Rect inkOf(const engine::Label* label) {
  const engine::Rect box = label->worldBox();
  const float scale = box.size.width / std::max(label->width(), 1.0f);
  const engine::Size ink{std::min(box.size.width, label->textSize().width * scale),
                         std::min(box.size.height, label->textSize().height * scale)};
  const float spare = box.size.width - ink.width;
  const float left = label->horizontalAlignment() == engine::TextAlign::Left    ? 0
                     : label->horizontalAlignment() == engine::TextAlign::Right ? spare
                                                                                : spare / 2;
  return {{box.left() + left, box.center().y - ink.height / 2}, ink};
}

}  // namespace kavo

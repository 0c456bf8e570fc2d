// What the popup galleries share: the screens they show the popups on, and where a label's letters stand.
#pragma once

#include <algorithm>
#include <string>

#include "engine/scene/Label.h"

namespace kavo::gallery {

struct Screen {
  engine::Size pixels;
  const char* language;
};

/// The screen's size and language, as "1280x768" and "vi" joined by `separator`.
inline std::string describe(const Screen& screen, const std::string& separator) {
  return std::to_string(static_cast<int>(screen.pixels.width)) + "x" +
         std::to_string(static_cast<int>(screen.pixels.height)) + separator + screen.language;
}

/// The picture of the popup `name` on that screen, in `folder`.
inline std::string shotFile(const std::string& folder, const std::string& name, const Screen& screen) {
  return folder + "/" + name + "-" + describe(screen, "-") + ".png";
}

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

}  // namespace kavo::gallery

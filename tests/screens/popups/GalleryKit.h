// What the popup galleries share: the screens they show the popups on, and where a label's letters stand.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

/// The labels in view under the node that show some text, in drawing order.
inline std::vector<engine::Label*> shownLabels(engine::Node* node) {
  std::vector<engine::Label*> labels;
  if (!node->isVisible()) return labels;
  if (auto* label = dynamic_cast<engine::Label*>(node); label && !label->string().empty()) {
    labels.push_back(label);
  }
  for (const auto& child : node->children()) {
    for (engine::Label* label : shownLabels(child.get())) labels.push_back(label);
  }
  return labels;
}

/// Fails for each text whose letters leave its box or touch another text's. A text's box is the nearest of
/// `inner` (a button, a card) that holds it, and else `outer`.
inline void expectInsideAndApart(const std::vector<engine::Label*>& texts, const engine::Node& outer,
                                 const std::vector<const engine::Node*>& inner = {}) {
  const auto boxOf = [&](const engine::Node* text) {
    for (const engine::Node* up = text->parent(); up && up != &outer; up = up->parent()) {
      if (std::ranges::find(inner, up) != inner.end()) return up->worldBox();
    }
    return outer.worldBox();
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    const engine::Rect ink = inkOf(texts[i]);
    const engine::Rect box = boxOf(texts[i]);
    EXPECT_TRUE(box.contains(ink.origin) && box.contains({ink.right(), ink.top()}))
        << '"' << texts[i]->string() << "\" leaves its box";
    for (size_t j = i + 1; j < texts.size(); ++j) {
      EXPECT_FALSE(ink.intersects(inkOf(texts[j])))
          << '"' << texts[i]->string() << "\" overlaps \"" << texts[j]->string() << '"';
    }
  }
}

/// Fails unless each of `wanted` shows on the popup, whose texts must also keep inside their boxes and apart:
/// the nearest of `inner` that holds a text, or else `box`.
inline void expectTextsShown(engine::Node& popup, const engine::Node& box,
                             const std::vector<std::string>& wanted,
                             const std::vector<const engine::Node*>& inner = {}) {
  const std::vector<engine::Label*> labels = shownLabels(&popup);
  std::vector<std::string> shown;
  shown.reserve(labels.size());
  for (const engine::Label* label : labels) shown.push_back(label->string());
  for (const std::string& text : wanted) {
    EXPECT_NE(std::ranges::find(shown, text), shown.end()) << '"' << text << "\" is not shown";
  }
  expectInsideAndApart(labels, box, inner);
}

}  // namespace kavo::gallery

// Breaks a text into lines and places its glyphs in a box.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Font;

enum class TextAlign { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlign { Top = 0, Center = 1, Bottom = 2 };

/// How much of the spare room lies to the left of the text, or above it.
constexpr float shareBefore(TextAlign alignment) { return static_cast<float>(alignment) / 2; }
constexpr float shareBefore(VerticalAlign alignment) { return static_cast<float>(alignment) / 2; }

struct TextBox {
  Size dimensions;         // a side of 0 follows the text
  float maxLineWidth = 0;  // wraps when the dimensions have no width
  TextAlign horizontal = TextAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;

  bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph {
  uint32_t id;
  Vec2 pen;  // from the box's bottom left
};

struct TextLayout {
  Size size;
  Size textSize;
  int lineCount = 0;
  std::vector<PlacedGlyph> glyphs;
};

/// Lines break at spaces, and inside a word only when it is wider than the box.
TextLayout layOutText(std::string_view text, const Font& font, const TextBox& box);

}  // namespace engine

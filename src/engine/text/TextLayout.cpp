/*
 * Lays out a text in steps: it splits the text at newlines, has the font shape each paragraph,
 * wraps the glyphs to the width, and then sets a pen for each visible glyph, with y pointing up
 * from the box's bottom. A width limit of 0 turns wrapping off.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

using Line = std::vector<ShapedGlyph>;
using Glyphs = std::span<const ShapedGlyph>;

/// A text must fit a box made from its own measured width, whatever the rounding.
constexpr float kWidthTolerance = 0.01f;  // pt

float widthOf(Glyphs glyphs) {
  return std::accumulate(glyphs.begin(), glyphs.end(), 0.f,
                         [](float sum, const ShapedGlyph& glyph) { return sum + glyph.advance; });
}

/// How many glyphs go on the first line, with the spaces that follow them; at least one, if there is one.
size_t firstLineLength(Glyphs glyphs, float limit) {
  float width = 0;
  size_t wordStart = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    width += glyphs[i].advance;
    if (glyphs[i].isSpace) {
      // A space never overflows a line itself; it only marks where the next word starts.
      wordStart = i + 1;
    } else if (i > 0 && glyphs[i].advance > 0 && width > limit + kWidthTolerance) {
      // With advances of 10 and a limit of 50, "ab cdef" overflows at "e" and breaks after the
      // space, at 3. Without a space it breaks before the glyph that overflows. A glyph without
      // advance never starts a line this way, so a mark stays with its letter.
      return wordStart > 0 ? wordStart : i;
    }
  }
  return glyphs.size();
}

void wrap(Glyphs rest, float limit, std::vector<Line>& lines) {
  // Runs at least once, so an empty paragraph still makes an empty line and keeps its height.
  do {
    const size_t length = limit > 0 ? firstLineLength(rest, limit) : rest.size();
    Line& line = lines.emplace_back(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length));
    rest = rest.subspan(length);
    while (limit > 0 && !line.empty() && line.back().isSpace) line.pop_back();
  } while (!rest.empty());
}

std::vector<Line> breakIntoLines(std::u32string text, const Font& font, float limit) {
  std::erase(text, U'\r');
  std::ranges::replace(text, U'\t', U' ');
  std::vector<Line> lines;
  // Start may equal the size, so "a" with a newline after it gives two lines, the second empty. An
  // empty text gives none.
  for (size_t start = 0; !text.empty() && start <= text.size();) {
    const size_t end = std::min(text.find(U'\n', start), text.size());
    wrap(font.shape(std::u32string_view(text).substr(start, end - start)), limit, lines);
    start = end + 1;
  }
  return lines;
}

}  // namespace

TextLayout layOutText(std::string_view text, const Font& font, const TextBox& box) {
  const Size given = box.dimensions;
  const std::vector<Line> lines =
      breakIntoLines(utf8::toUtf32(text).text, font, given.width > 0 ? given.width : box.maxLineWidth);

  TextLayout layout{.lineCount = static_cast<int>(lines.size())};
  for (const Line& line : lines) layout.textSize.width = std::max(layout.textSize.width, widthOf(line));
  layout.textSize.height = font.lineHeight() * static_cast<float>(lines.size());
  layout.size = {given.width > 0 ? given.width : layout.textSize.width,
                 given.height > 0 ? given.height : layout.textSize.height};

  // In a box 100 high, centred text 40 high has its top at 70. Text higher than the box has
  // negative spare room and sticks out by the same rule.
  float top = layout.size.height - (layout.size.height - layout.textSize.height) * shareBefore(box.vertical);
  for (const Line& line : lines) {
    Vec2 pen{(layout.size.width - widthOf(line)) * shareBefore(box.horizontal), top - font.ascent()};
    for (const ShapedGlyph& glyph : line) {
      // Spaces move the pen but are not placed.
      if (!glyph.isSpace) layout.glyphs.push_back({glyph.id, pen + glyph.offset});
      pen.x += glyph.advance;
    }
    top -= font.lineHeight();
  }
  return layout;
}

}  // namespace engine

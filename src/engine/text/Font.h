// A typeface at one size: what a label needs to measure and to show a text. Lengths are points.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/Tile.h"

namespace engine {

struct ShapedGlyph {
  uint32_t id = 0;
  float advance = 0;
  Vec2 offset;           // from the pen
  bool isSpace = false;  // a line may break here
};

struct GlyphPicture {
  Texture* texture = nullptr;  // none for a blank; take hold of it before asking for another glyph
  Tile tile;
};

/// The factories give nothing, and a log line, for a missing or damaged file. Main thread only.
class Font : public RefCounted {
 public:
  /// Each file is read once, so a font costs next to nothing.
  static Shared<Font> trueType(std::string_view file, float size);
  /// The TrueType file of that name when there is one, else the bundled regular face.
  static Shared<Font> system(std::string_view name, float size);
  /// A text description of glyphs on sheets beside it, in lines of a tag and key=value pairs: "common" with
  /// lineHeight and base; "page" with id and file; "char" with id, x, y, width, height, xoffset, yoffset,
  /// xadvance and page; "kerning" with first, second and amount. `imageOffset` shifts them all on the sheet.
  static Shared<Font> bitmap(std::string_view file, Vec2 imageOffset = {});
  /// A sheet cut into cells of so many pixels, which hold consecutive characters row by row.
  static Shared<Font> characterMap(const Shared<Texture>& sheet, int itemWidth, int itemHeight,
                                   char32_t first);
  /// The same from a property list of "texture" (a file beside it), "itemWidth", "itemHeight" and
  /// "firstChar".
  static Shared<Font> characterMap(std::string_view file);

  virtual float lineHeight() const = 0;
  /// From the top of a line down to its baseline.
  virtual float ascent() const = 0;
  virtual std::vector<ShapedGlyph> shape(std::u32string_view line) const = 0;
  /// The glyph with its pen at `pen`, as sharp as can be on a pixel grid that starts at the origin.
  virtual GlyphPicture picture(uint32_t id, Vec2 pen, float pixelsPerPoint) const = 0;
};

}  // namespace engine

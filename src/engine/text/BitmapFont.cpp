// The fonts whose glyphs are ready-made pictures.
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Atlas.h"
#include "engine/scene/View.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

/// Its measures are pixels of the sheets.
struct BitmapFont : Font {
  struct Character {
    Shared<SpriteFrame> frame;  // none for a blank
    Vec2 inset;                 // from the pen, at the top of the line, to the frame's top left; y down
    float advance = 0;
  };

  // Sheet pixels divided by `scale` are points, the unit that Font promises.
  float lineHeight() const override { return linePixels / scale; }
  float ascent() const override { return ascentPixels / scale; }

  /// Characters that the font lacks are left out.
  std::vector<ShapedGlyph> shape(std::u32string_view line) const override {
    std::vector<ShapedGlyph> glyphs;
    for (const char32_t code : line) {
      const auto found = characters.find(code);
      if (found == characters.end()) continue;
      // Kerning widens or narrows the advance of the glyph before. A character that was left out
      // does not count, so its two neighbours are kerned as a pair.
      if (!glyphs.empty()) {
        const auto pair = kerning.find({glyphs.back().id, code});
        if (pair != kerning.end()) glyphs.back().advance += pair->second / scale;
      }
      // The id is the character's own code, by which `picture` finds it again.
      glyphs.push_back({.id = code, .advance = found->second.advance / scale, .isSpace = code == U' '});
    }
    return glyphs;
  }

  GlyphPicture picture(uint32_t id, Vec2 pen, float /*pixelsPerPoint*/) const override {
    // Throws for a code that the font lacks, so ids must come from `shape`.
    const Character& character = characters.at(id);
    if (!character.frame) return {};
    const Rect& source = character.frame->pixelRect();
    // Turns the inset, which counts down from the line's top, into the frame's bottom left,
    // counted up from the baseline. With an ascent of 30, an inset of 5 and a height of 20, the
    // frame starts 5 pixels above the baseline.
    const Vec2 corner{character.inset.x, ascentPixels - character.inset.y - source.size.height};
    return {character.frame->texture(), {source, {pen + corner / scale, source.size / scale}}};
  }

  // Pixels per point, taken from the view when the font is made and kept from then on.
  float scale = view().contentScale();
  float linePixels = 0;
  float ascentPixels = 0;
  std::map<char32_t, Character> characters;
  std::map<std::pair<char32_t, char32_t>, float> kerning;
};

/// One line of a font description: a tag, then key=value pairs.
struct Record {
  // The line `page id=0 file="my sheet.png"` gives the tag "page" and two values; quotes let a
  // value contain spaces. Reading ends at the first pair that is incomplete, and an empty line
  // leaves an empty tag, which the loader passes over.
  explicit Record(const std::string& line) {
    std::istringstream words(line);
    words >> tag;
    std::string key;
    std::string value;
    while (std::getline(words >> std::ws, key, '=') && words >> std::quoted(value)) values[key] = value;
  }

  int integer(std::string_view key) const { return valueFor(values, key).asInt(); }
  float length(std::string_view key) const { return static_cast<float>(integer(key)); }

  std::string tag;
  ValueMap values;
};

Shared<Font> refuse(std::string_view file) {
  log("Cannot load font %s: it is missing or damaged", std::string(file).c_str());
  return nullptr;
}

}  // namespace

Shared<Font> Font::bitmap(std::string_view file, Vec2 imageOffset) {
  auto font = make<BitmapFont>();
  std::map<int, Shared<Texture>> sheets;
  std::istringstream lines(files::read(file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const Record record(line);
    if (record.tag == "common") {
      font->linePixels = record.length("lineHeight");
      font->ascentPixels = record.length("base");
    } else if (record.tag == "page") {
      const auto sheet = atlas::loadSheet(file, valueFor(record.values, "file").asString());
      if (!sheet) return nullptr;
      sheets[record.integer("id")] = sheet;
    } else if (record.tag == "char") {
      // A page that no earlier line announced comes out as null here, so "page" lines must stand
      // before the characters that use them.
      const Shared<Texture>& sheet = sheets[record.integer("page")];
      if (!sheet) return refuse(file);
      const Rect source{imageOffset + Vec2{record.length("x"), record.length("y")},
                        {record.length("width"), record.length("height")}};
      // A character without area, such as a space, gets no frame but still moves the pen. A
      // repeated id replaces the earlier one.
      font->characters[record.integer("id")] = {
          source.size.isEmpty() ? nullptr : make<SpriteFrame>(sheet, source),
          {record.length("xoffset"), record.length("yoffset")},
          record.length("xadvance")};
    } else if (record.tag == "kerning") {
      font->kerning[{record.integer("first"), record.integer("second")}] = record.length("amount");
    }
  }
  // A missing file has no lines and so ends here, as does a description without a line height or
  // characters.
  if (font->linePixels <= 0 || font->characters.empty()) return refuse(file);
  return font;
}

Shared<Font> Font::characterMap(const Shared<Texture>& sheet, int itemWidth, int itemHeight, char32_t first) {
  if (!sheet) return nullptr;
  // Tries the first cell before dividing by its sides, so a cell size that yields no frame goes no
  // further.
  if (!atlas::frameWithin(sheet, 0, 0, itemWidth, itemHeight)) return refuse("from a character map");

  constexpr int kMostCharacters = 1 << 16;
  const int columns = sheet->width() / itemWidth;
  // Only whole cells count: a sheet 100 pixels wide with cells of 16 has 6 columns, and the last 4
  // pixels are unused.
  const int count = std::min(columns * (sheet->height() / itemHeight), kMostCharacters);
  auto font = make<BitmapFont>();
  // An ascent as high as the line puts the bottom of each cell on the baseline.
  font->linePixels = font->ascentPixels = static_cast<float>(itemHeight);
  for (int i = 0; i < count; ++i) {
    // Cell 10 of a sheet with 8 columns is in column 2 of row 1; with cells of 16 by 20 pixels its
    // corner is at 32, 20.
    font->characters[first + i] = {
        .frame = atlas::frameWithin(sheet, i % columns * itemWidth, i / columns * itemHeight, itemWidth,
                                    itemHeight),
        .advance = static_cast<float>(itemWidth)};
  }
  return font;
}

Shared<Font> Font::characterMap(std::string_view file) {
  // A missing file and one that does not parse both become an empty map, which the next line
  // refuses.
  const ValueMap map = plist::parse(files::read(file).value_or("")).value_or(ValueMap{});
  if (!map.contains("texture")) return refuse(file);
  return characterMap(atlas::loadSheet(file, valueFor(map, "texture").asString()),
                      valueFor(map, "itemWidth").asInt(), valueFor(map, "itemHeight").asInt(),
                      valueFor(map, "firstChar").asInt());
}

}  // namespace engine

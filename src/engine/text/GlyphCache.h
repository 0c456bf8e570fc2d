// The rasterised glyphs of every face and size, on one sheet so that all labels share a draw call.
#pragma once

#include <map>

#include "engine/text/Font.h"

namespace engine {

class Typeface;

/// When the sheet is full a fresh one is started; labels keep the old one for as long as they show from it.
class GlyphCache {
 public:
  /// A pen stands at one of so many places within its pixel, which keeps small letters evenly spaced.
  static constexpr int kShiftsPerPixel = 3;

  struct Key {
    const Typeface* face;
    uint32_t glyph;
    float pixelsPerEm;
    int shift;

    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): the check misreads it
  };

  static GlyphCache& get();

  /// The tile's place is in pixels from the corner of the pen's pixel.
  GlyphPicture find(const Key& key);
  void clear();

 private:
  /// Where a picture of that size goes, on the sheet in use afterwards.
  Vec2 makeRoom(Size size);

  Shared<Texture> sheet_;
  std::map<Key, GlyphPicture> pictures_;
  Vec2 cursor_;  // the sheet fills in rows, from the top left
  float rowHeight_ = 0;
};

}  // namespace engine

// The fonts that are rasterised from outlines, at the very size they are shown.
#include <algorithm>

#include "engine/files/Files.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr char kRegularFace[] = "fonts/RobotoSlab-Regular.ttf";

/// Letters beyond these sizes are stretched from them.
constexpr float kFewestPixelsPerEm = 2;
constexpr float kMostPixelsPerEm = 256;
/// Sizes closer than this share their glyphs.
constexpr float kSizeStep = 0.125f;  // px

// Multiplies the typeface's measures, which are for size 1, by its own size. It only refers to the
// face, which must outlive it.
class TrueTypeFont : public Font {
 public:
  TrueTypeFont(const Typeface& face, float size) : face_(face), size_(size) {}

  float lineHeight() const override { return face_.lineHeight() * size_; }
  float ascent() const override { return face_.ascent() * size_; }

  std::vector<ShapedGlyph> shape(std::u32string_view line) const override {
    std::vector<ShapedGlyph> glyphs = face_.shape(line);
    for (ShapedGlyph& glyph : glyphs) {
      glyph.advance *= size_;
      glyph.offset = glyph.offset * size_;
    }
    return glyphs;
  }

  GlyphPicture picture(uint32_t id, Vec2 pen, float pixelsPerPoint) const override {
    // Written so that NaN is refused as well; the divisions below need a size above 0.
    if (!(size_ > 0)) return {};
    // Size 200 at 2 pixels per point would need 400 pixels per em; density is held to 1.28, which
    // makes 256.
    const float density = std::clamp(pixelsPerPoint, kFewestPixelsPerEm / size_, kMostPixelsPerEm / size_);
    // A pen at pixel 10.4 rounds to 31 thirds: pixel 10, shift 1. Flooring keeps the shift from 0
    // to 2 left of the origin too: -0.4 becomes pixel -1, shift 2.
    const float shifts = std::round(pen.x * density * GlyphCache::kShiftsPerPixel);
    const Vec2 pixel{std::floor(shifts / GlyphCache::kShiftsPerPixel), std::round(pen.y * density)};
    const int shift = static_cast<int>(shifts - pixel.x * GlyphCache::kShiftsPerPixel);

    GlyphPicture picture =
        GlyphCache::get().find({&face_, id, std::round(size_ * density / kSizeStep) * kSizeStep, shift});
    // Changes only this copy; the cached tile stays relative to its pixel.
    Rect& place = picture.tile.place;
    place = {(pixel + place.origin) / density, place.size / density};
    return picture;
  }

 private:
  const Typeface& face_;
  float size_;
};

}  // namespace

Shared<Font> Font::trueType(std::string_view file, float size) {
  const Typeface* face = Typeface::load(file);
  return face ? make<TrueTypeFont>(*face, size) : nullptr;
}

Shared<Font> Font::system(std::string_view name, float size) {
  // An unknown name falls back to the bundled face.
  return trueType(files::exists(name) ? name : kRegularFace, size);
}

}  // namespace engine

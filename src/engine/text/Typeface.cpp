/*
 * Opens scalable fonts from memory and turns text into positioned glyphs and glyphs into bitmaps.
 * `load` hands out cached faces, and the constructor gives FreeType and HarfBuzz the same bytes.
 * `shape` measures in ems, so its result does not depend on a size, while `rasterize` works in
 * pixels at the size it is given.
 */
#include "engine/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <map>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(float pixels) { return std::lround(pixels * 64); }

/// A sound glyph is a few ems at most; one far larger comes from a damaged font.
constexpr float kLargestGlyphPixels = 1000;

struct Typefaces {
  Typefaces() { FT_Init_FreeType(&library); }

  FT_Library library = nullptr;
  std::map<std::string, std::unique_ptr<Typeface>> byPath;
};

// The control box also covers off-curve points, so it may exceed the drawn shape but never falls
// short of it. It needs no rendering, so an oversized outline is refused before a bitmap is
// allocated. The limit is 1000 * 64 = 64000 units.
bool hasSoundExtent(const FT_Outline& outline) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  return std::max(box.xMax - box.xMin, box.yMax - box.yMin) <= toFixed(kLargestGlyphPixels);
}

}  // namespace

const Typeface* Typeface::load(std::string_view file) {
  auto& known = immortal<Typefaces>().byPath;
  const std::string path = files::resolve(file);
  // The key is the resolved path, so different names for one file share a face. Failures are not
  // stored: a later call tries again and logs again.
  if (const auto found = known.find(path); found != known.end()) return found->second.get();

  auto bytes = files::read(file);
  auto face = bytes ? std::make_unique<Typeface>(std::move(*bytes)) : nullptr;
  // The constructor reports failure only by leaving `shaper_` null.
  if (face && face->shaper_) return (known[path] = std::move(face)).get();
  log("Cannot load font %s: it is %s", std::string(file).c_str(), face ? "damaged" : "missing or unreadable");
  return nullptr;
}

Typeface::Typeface(std::string bytes) : bytes_(std::move(bytes)) {
  if (FT_New_Memory_Face(immortal<Typefaces>().library, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                         static_cast<FT_Long>(bytes_.size()), 0, &outlines_) != 0) {
    return;
  }
  // `toEms` divides by `units_per_EM`, so a face where it is zero must not get through.
  if (!FT_IS_SCALABLE(outlines_) || outlines_->units_per_EM == 0) return;

  // The font keeps a reference to the face and the face one to the blob, so both local references
  // can be dropped below. The font's default scale is the face's units per em, which is why
  // `shape` can pass positions to `toEms`.
  hb_blob_t* blob = hb_blob_create(bytes_.data(), bytes_.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  shaper_ = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

// `bytes_` is destroyed after this body, so the bytes outlast both readers.
Typeface::~Typeface() {
  hb_font_destroy(shaper_);
  FT_Done_Face(outlines_);
}

float Typeface::toEms(int fontUnits) const {
  return static_cast<float>(fontUnits) / static_cast<float>(outlines_->units_per_EM);
}

float Typeface::lineHeight() const { return toEms(outlines_->height); }

float Typeface::ascent() const { return toEms(outlines_->ascender); }

std::vector<ShapedGlyph> Typeface::shape(std::u32string_view line) const {
  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(line.data()),
                      static_cast<int>(line.size()), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Fills in only what is still unset, such as the script, so the direction above stands.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(shaper_, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph index, no longer a character. `cluster` is the
    // index in `line` of the character the glyph came from.
    glyphs.push_back({.id = infos[i].codepoint,
                      .advance = toEms(places[i].x_advance),
                      .offset = {toEms(places[i].x_offset), toEms(places[i].y_offset)},
                      .isSpace = line[infos[i].cluster] == U' '});
  }
  return glyphs;
}

// Though const, this sets the size and overwrites the glyph slot of the one FreeType face, so
// calls on the same typeface must not overlap.
Typeface::Raster Typeface::rasterize(uint32_t glyph, float pixelsPerEm, float shift) const {
  // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
  if (FT_Set_Char_Size(outlines_, 0, toFixed(pixelsPerEm), 0, 0) != 0 ||
      FT_Load_Glyph(outlines_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const FT_GlyphSlot slot = outlines_->glyph;
  // Moving the outline before rendering puts the fraction into the coverage itself: a shift of
  // 0.25 is 16 units.
  FT_Outline_Translate(&slot->outline, toFixed(shift), 0);
  if (!hasSoundExtent(slot->outline) || FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return {};

  const int width = static_cast<int>(slot->bitmap.width);
  const int height = static_cast<int>(slot->bitmap.rows);
  if (width == 0 || height == 0) return {};
  // The corner allows for the clear border: with left 3, top 10 and height 12 it is (2, -3).
  Raster raster{
      Image(width + 2, height + 2),
      {static_cast<float>(slot->bitmap_left - 1), static_cast<float>(slot->bitmap_top - height - 1)}};
  for (int y = 0; y < height; ++y) {
    // Rows lie `pitch` bytes apart, which need not equal the width.
    const uint8_t* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
    for (int x = 0; x < width; ++x) raster.image.at(x + 1, y + 1) = color::kWhite.withAlpha(row[x]);
  }
  return raster;
}

}  // namespace engine

// A TrueType or OpenType file: shaped by HarfBuzz and rasterised by FreeType. Lengths are ems.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/text/Font.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

class Typeface {
 public:
  /// White with the glyph's coverage as alpha, and a clear pixel all round.
  struct Raster {
    Image image;
    Vec2 corner;  // the image's bottom left, in pixels from the pen
  };

  /// Each file is read once and kept for good. Nothing, and a log line, when it is missing or damaged.
  static const Typeface* load(std::string_view file);

  explicit Typeface(std::string bytes);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  float lineHeight() const;
  float ascent() const;
  std::vector<ShapedGlyph> shape(std::u32string_view line) const;
  /// `shift` is how far into its pixel the pen stands. A blank glyph gives an empty image.
  Raster rasterize(uint32_t glyph, float pixelsPerEm, float shift) const;

 private:
  float toEms(int fontUnits) const;

  std::string bytes_;  // both libraries read these in place
  FT_FaceRec_* outlines_ = nullptr;
  hb_font_t* shaper_ = nullptr;
};

}  // namespace engine

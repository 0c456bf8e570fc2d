/*
 * Works in two stages: `layOut` places the glyphs in points when the text, font or box changes,
 * and `draw` has `gatherGlyphs` fetch their pictures for the current scale. Colour is applied at
 * each draw and needs neither stage.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

Shared<Label> Label::create(std::string_view text, Shared<Font> font) {
  if (!font) return nullptr;
  auto label = make<Label>();
  // The font goes first, as it lays out even an empty text, for which `setString` returns early.
  label->setFont(std::move(font));
  label->setString(text);
  return label;
}

void Label::setString(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setFont(Shared<Font> font) {
  font_ = std::move(font);
  layOut();
}

void Label::setDimensions(Size dimensions) {
  setBox({dimensions, box_.maxLineWidth, box_.horizontal, box_.vertical});
}

void Label::setMaxLineWidth(float width) { setBox({box_.dimensions, width, box_.horizontal, box_.vertical}); }

void Label::setAlignment(TextAlign horizontal, VerticalAlign vertical) {
  setBox({box_.dimensions, box_.maxLineWidth, horizontal, vertical});
}

void Label::setBox(const TextBox& box) {
  if (std::exchange(box_, box) != box) layOut();
}

void Label::layOut() {
  layout_ = font_ ? layOutText(text_, *font_, box_) : TextLayout{.size = box_.dimensions};
  // No drawn scale equals 0, so the next visible draw gathers the glyphs anew.
  runsPixelsPerPoint_ = 0;
  setContentSize(layout_.size);
}

void Label::gatherGlyphs(float pixelsPerPoint) {
  runs_.clear();
  runsPixelsPerPoint_ = pixelsPerPoint;
  // Only the last run is compared, which keeps the glyphs in order: textures A, A, B, A give three
  // runs. Without a font there are no glyphs, so `font_` is not touched.
  for (const PlacedGlyph& glyph : layout_.glyphs) {
    const GlyphPicture picture = font_->picture(glyph.id, glyph.pen, pixelsPerPoint);
    if (!picture.texture) continue;
    if (runs_.empty() || runs_.back().texture != picture.texture) runs_.push_back({picture.texture});
    runs_.back().tiles.push_back(picture.tile);
  }
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
  // At rest the glyphs are made for the very size shown; while a zoom runs, the unscaled ones are stretched.
  const float worldScale = std::max(toWorld.xAxis.length(), toWorld.yAxis.length());
  // At 2 pixels per point, a change of scale from 1 to 1.5 first draws the pictures made for 2,
  // stretched. If the next draw finds 1.5 again, they are made for 3 and snapped to pixels.
  const bool isAtRest = std::exchange(lastWorldScale_, worldScale) == worldScale;
  const float pixelsPerPoint = renderer.pixelsPerPoint() * (isAtRest ? worldScale : 1);
  if (worldScale <= 0) return;
  if (pixelsPerPoint != runsPixelsPerPoint_) gatherGlyphs(pixelsPerPoint);

  const Transform placed = isAtRest ? renderer.snapToPixels(toWorld) : toWorld;
  const Color color = textColor_ * displayColor();
  for (const Run& run : runs_) renderer.drawTiles(*run.texture, run.tiles, placed, color);
}

}  // namespace engine

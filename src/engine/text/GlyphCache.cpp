/*
 * Rasterises each glyph once and keeps where it lies on a shared sheet. `find` answers from its
 * map or draws the glyph into the place that `makeRoom` gives, row by row.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr int kSheetSide = 1024;  // px

}  // namespace

GlyphCache& GlyphCache::get() { return immortal<GlyphCache>(); }

GlyphPicture GlyphCache::find(const Key& key) {
  if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;

  auto [image, corner] =
      key.face->rasterize(key.glyph, key.pixelsPerEm, static_cast<float>(key.shift) / kShiftsPerPixel);
  const Size size{static_cast<float>(image.width()), static_cast<float>(image.height())};
  // Blanks are remembered too, so they are not rasterised again.
  if (size.isEmpty()) return pictures_[key] = {};

  // This may drop the sheet and the map, so `sheet_` is read only afterwards.
  const Vec2 place = makeRoom(size);
  sheet_->patch(static_cast<int>(place.x), static_cast<int>(place.y), std::move(image));
  // Cut through the clear border, so that a stretched glyph never picks up what lies beside it.
  constexpr Vec2 kInset{0.5f, 0.5f};
  const Size inner{size.width - 1, size.height - 1};
  return pictures_[key] = {sheet_.get(), {{place + kInset, inner}, {corner + kInset, inner}}};
}

Vec2 GlyphCache::makeRoom(Size size) {
  // The next row starts below the tallest glyph of this one.
  if (cursor_.x + size.width > kSheetSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0.f)};
  // Also empties the map, whose tiles lie on the old sheet.
  if (cursor_.y + size.height > kSheetSide) clear();
  if (!sheet_) sheet_ = make<Texture>(kSheetSide, kSheetSide);
  rowHeight_ = std::max(rowHeight_, size.height);
  return std::exchange(cursor_, cursor_ + Vec2{size.width, 0});
}

void GlyphCache::clear() { *this = {}; }

}  // namespace engine

/*
 * Finds the sheet that an atlas-like file names and cuts checked rectangles out of it.
 */
#include "engine/render/Atlas.h"

#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

namespace engine::atlas {

Shared<Texture> loadSheet(std::string_view file, std::string_view sheet) {
  const std::string path = files::resolve(file);
  // With no slash, `npos + 1` wraps to 0 and leaves an empty folder.
  return textures::load(path.substr(0, path.rfind('/') + 1).append(sheet));
}

Shared<SpriteFrame> frameWithin(const Shared<Texture>& sheet, int x, int y, int width, int height) {
  if (x < 0 || y < 0 || width <= 0 || height <= 0) return nullptr;
  // Subtracting cannot overflow, as `x + width` could.
  if (width > sheet->width() - x || height > sheet->height() - y) return nullptr;
  return make<SpriteFrame>(sheet, Rect{{static_cast<float>(x), static_cast<float>(y)},
                                       {static_cast<float>(width), static_cast<float>(height)}});
}

}  // namespace engine::atlas

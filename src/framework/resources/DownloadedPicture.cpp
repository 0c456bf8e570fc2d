#include "framework/resources/DownloadedPicture.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace tarvo {

std::optional<std::string> pictureToStore(std::string_view reply, int largestSide, std::string_view name) {
  const auto picture = engine::Image::decode(reply, name, largestSide);
  if (!picture) return std::nullopt;
  // Below the bound it cannot have been shrunk; at the bound it may have been, and is kept as decoded.
  if (std::max(picture->width(), picture->height()) < largestSide) return std::string(reply);
  return picture->encodePng();
}

}  // namespace tarvo

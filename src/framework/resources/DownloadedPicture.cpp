#include "framework/resources/DownloadedPicture.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace tarvo {
namespace {

/// What a coding may add to the pixels themselves, in headers and colour profiles, and still be kept as
/// it came. Beyond it a reply carries more than its picture, such as padding, and its pixels are kept.
constexpr size_t kMostOverPixels = size_t{64} << 10;  // bytes

}  // namespace

std::optional<std::string> pictureToStore(std::string_view reply, int largestSide, std::string_view name) {
  const auto picture = engine::Image::decode(reply, name, largestSide);
  if (!picture) return std::nullopt;
  // Below the bound it cannot have been shrunk; at the bound it may have been, and is kept as decoded.
  const bool whole = std::max(picture->width(), picture->height()) < largestSide;
  const size_t pixelBytes = picture->pixels().size() * sizeof(engine::Color);
  if (whole && reply.size() <= pixelBytes + kMostOverPixels) return std::string(reply);
  return picture->encodePng();
}

}  // namespace tarvo

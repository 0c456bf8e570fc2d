// What is kept of a picture fetched from outside: only one that decodes, and no larger than it is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

/// The longer side, in pixels, of the largest picture the game shows from a download: a season's table is
/// 630 high in the larger picture set. Anything above it is shrunk before it is kept.
inline constexpr int kLargestDownloadedSide = 1024;
/// An avatar is shown at most 76 layout units across; this leaves room for a dense screen.
inline constexpr int kLargestAvatarSide = 256;

/// The bytes to store for a reply: the reply itself when it is a sound picture no larger than
/// `largestSide` and little longer than its pixels, a PNG of its pixels, shrunk to that size, when it is
/// larger or longer, and nothing when it is not a picture.
std::optional<std::string> pictureToStore(std::string_view reply, int largestSide,
                                          std::string_view name = "downloaded picture");

}  // namespace tarvo

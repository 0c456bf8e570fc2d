// A picture in memory, and its PNG and JPEG codings. Any thread may use these.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Image {
 public:
  enum class Format { Unknown, Png, Jpeg };

  /// The largest texture that every phone takes. It also bounds the memory a hostile file can claim.
  static constexpr int kLargestSide = 4096;

  Image() = default;
  Image(int width, int height, Color fill = color::kClear);

  /// Judges by the first bytes alone.
  static Format formatOf(std::string_view bytes);
  /// A damaged or oversized picture gives nothing, and a log line under `name`. One whose longer side is
  /// above `largestSide` comes shrunk to it, whole and in proportion, so that it claims no more memory than
  /// the size it is shown at needs.
  static std::optional<Image> decode(std::string_view bytes, std::string_view name = "picture",
                                     int largestSide = kLargestSide);
  static std::optional<Image> load(std::string_view file, int largestSide = kLargestSide);
  /// Each pixel the mean of those it stands for; the same picture when it is no larger already.
  Image shrunkTo(int largestSide) const;
  std::optional<std::string> encodePng() const;
  bool savePng(const std::string& path) const;

  int width() const { return width_; }
  int height() const { return height_; }
  /// Rows run from the top down.
  Color at(int x, int y) const { return pixels_[index(x, y)]; }
  Color& at(int x, int y) { return pixels_[index(x, y)]; }
  const std::vector<Color>& pixels() const { return pixels_; }
  std::vector<Color>& pixels() { return pixels_; }

 private:
  size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace engine

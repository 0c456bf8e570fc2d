// Pixels in memory, and their file formats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// The largest texture that every phone can load.
constexpr int kLargestSide = 2048;

/// Alpha is straight, not premultiplied.
struct Pixel {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0;

  bool operator==(const Pixel&) const = default;
};

class Image {
 public:
  Image(int width, int height);
  static Image fromPng(const std::string& bytes);

  int width() const { return width_; }
  int height() const { return height_; }

  /// From the top left.
  Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }

  std::string toPng() const;
  /// Drops the alpha.
  std::string toJpeg(int quality) const;

 private:
  size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace bake

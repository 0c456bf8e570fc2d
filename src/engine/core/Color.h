// An 8-bit colour with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr bool operator==(const Color&) const = default;

  constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
  /// Tints one colour with the other, channel by channel.
  constexpr Color operator*(Color other) const {
    constexpr auto mix = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
  }
};

namespace color {
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kGray{166, 166, 166};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};
constexpr Color kClear{0, 0, 0, 0};
}  // namespace color

}  // namespace engine

#include "simulation/physics/FastMath.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/Immortal.h"

namespace kavo {
namespace {

constexpr double kPi = std::numbers::pi;

/// The high word of the double 1.0, lowered so that the error is spread evenly.
constexpr double kHighWordOfOne = 1072632447;
/// 2^20 / ln 2: what one unit of the exponent of e adds to a double's high word.
constexpr double kHighWordPerUnit = 1512775.3951951857;
constexpr double kHighWordOfInfinity = 0x7FF00000;

constexpr uint32_t kFloatOne = 0x3F800000;
constexpr uint32_t kFloatTwo = 0x40000000;
constexpr uint32_t kFloatExponent = 0x7F800000;
constexpr uint32_t kFloatMantissa = 0x007FFFFF;

/// Saturates at zero and at infinity.
double fromHighWord(double word) {
  const double inRange = std::fmin(std::fmax(word, 0), kHighWordOfInfinity);
  return std::bit_cast<double>(static_cast<uint64_t>(inRange) << 32);
}

/// Mantissas of square roots, indexed by bits 8 to 23 of the argument. Bit 23, the exponent's lowest, is set
/// for numbers from 1 to 2 and clear for those from 2 to 4.
struct RootTable {
  static constexpr int kDroppedBits = 8;
  static constexpr uint32_t kHalf = 32768;

  RootTable() {
    for (uint32_t i = 0; i < kHalf; ++i) {
      mantissas[i] = mantissaOfRoot((i << kDroppedBits) | kFloatTwo);
      mantissas[kHalf + i] = mantissaOfRoot((i << kDroppedBits) | kFloatOne);
    }
  }
  static uint32_t mantissaOfRoot(uint32_t bits) {
    return std::bit_cast<uint32_t>(std::sqrt(std::bit_cast<float>(bits))) & kFloatMantissa;
  }
  uint32_t lookUp(uint32_t bits) const { return mantissas[(bits >> kDroppedBits) % mantissas.size()]; }

  std::array<uint32_t, size_t{2} * kHalf> mantissas;
};

struct SineTable {
  static constexpr int kHalfTurn = 4096;
  static constexpr int kTurn = 2 * kHalfTurn;

  SineTable() {
    for (int i = 0; i < kTurn; ++i) sines[i] = static_cast<float>(std::sin(i * kPi / kHalfTurn));
  }
  /// The angle in entries, less than a turn either way.
  static int entriesIn(float angle) {
    const auto entries = static_cast<float>(angle * kHalfTurn / kPi);
    return std::isfinite(entries) ? static_cast<int>(std::fmod(entries, kTurn)) : 0;
  }
  float lookUp(int entry) const { return sines[(entry + kTurn) % kTurn]; }

  std::array<float, kTurn> sines;
};

}  // namespace

double fastexp(double x) { return fromHighWord(x * kHighWordPerUnit + kHighWordOfOne); }

double fastpow(double base, double exponent) {
  const auto highWord = static_cast<int32_t>(std::bit_cast<int64_t>(base) >> 32);
  return fromHighWord(exponent * (highWord - kHighWordOfOne) + kHighWordOfOne);
}

void initlookup_sqrt_table() { engine::immortal<RootTable>(); }

void initlookup_cossin_table() { engine::immortal<SineTable>(); }

float fastsqrt(float x) {
  const auto bits = std::bit_cast<uint32_t>(x);
  if (bits == 0) return 0;
  const uint32_t halvedExponent = (((bits - kFloatOne) >> 1) + kFloatOne) & kFloatExponent;
  return std::bit_cast<float>(halvedExponent | engine::immortal<RootTable>().lookUp(bits));
}

float fastsin(float x) { return engine::immortal<SineTable>().lookUp(SineTable::entriesIn(x)); }

float fastcos(float x) {
  return engine::immortal<SineTable>().lookUp(SineTable::kHalfTurn / 2 + std::abs(SineTable::entriesIn(x)));
}

float fastatan(double x) {
  return static_cast<float>(kPi / 4 * x - x * (std::abs(x) - 1) * (0.2447 + 0.0663 * std::abs(x)));
}

float fastatan2(float y, float x) {
  constexpr float kEighthTurn = std::numbers::pi_v<float> / 4;
  const float rise = std::abs(y);
  const float angle = x > 0 ? kEighthTurn - kEighthTurn * (x - rise) / (x + rise)
                            : 3 * kEighthTurn - kEighthTurn * (x + rise) / (rise - x);
  return y < 0 ? -angle : angle;
}

}  // namespace kavo

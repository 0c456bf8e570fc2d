/*
 * Converts between encodings one code point at a time. `convert` picks a `take` by the input's
 * type and an `append` by the output's, and checks each code point between the two. The `take`
 * functions may therefore return values that are no character, while `append` relies on getting
 * only valid ones.
 */
#include "engine/core/Utf8.h"

#include <bit>
#include <cstdint>

namespace engine::utf8 {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr int kSurrogateBits = 10;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
// Lies above the last code point, so `isCharacter` rejects it like any other bad value.
constexpr char32_t kMalformed = 0xFFFFFFFF;

constexpr int kTailBits = 6;
constexpr uint8_t kTailMask = 0x3F;
constexpr uint8_t kTailMark = 0x80;

/// By the number of tail bytes: the lowest code point that needs them, and the mark on the lead byte.
constexpr char32_t kLowest[] = {0, 0x80, 0x800, kFirstPaired};
constexpr uint8_t kLeadMark[] = {0x00, 0xC0, 0xE0, 0xF0};
constexpr int kMostTails = 3;

// Clearing the low ten bits leaves the start of the 1024-value block that a unit belongs to.
bool isIn(char32_t block, char32_t unit) { return (unit & ~kSurrogateMask) == block; }

bool isCharacter(char32_t code) {
  return code <= kLastCodePoint && !isIn(kHighSurrogates, code) && !isIn(kLowSurrogates, code);
}

// Each `take` removes one code point from the front of a text that is not empty.

char32_t take(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the sequence length: 0x41 has none and gives -1, a stray tail such
  // as 0x80 gives 0, and 0xC3 gives 1.
  const int tails = std::countl_one(lead) - 1;
  if (tails < 0) return lead;
  if (tails == 0 || tails > kMostTails) return kMalformed;

  char32_t code = lead & (kTailMask >> tails);
  for (int i = 0; i < tails; ++i) {
    // The offending byte stays in the text, so that a character starting there is still read.
    if (text.empty() || (static_cast<uint8_t>(text.front()) & ~kTailMask) != kTailMark) return kMalformed;
    // For 0xC3 0xA9 the lead leaves 3, and 3 << 6 | 0x29 makes 0xE9.
    code = code << kTailBits | (text.front() & kTailMask);
    text.remove_prefix(1);
  }
  // Rejects overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that one tail calls for.
  return code < kLowest[tails] ? kMalformed : code;
}

char32_t take(std::u16string_view& text) {
  const char32_t high = text.front();
  text.remove_prefix(1);
  // A lone surrogate is returned as it is, for `convert` to replace.
  if (!isIn(kHighSurrogates, high) || text.empty() || !isIn(kLowSurrogates, text.front())) return high;
  const char32_t low = text.front();
  text.remove_prefix(1);
  // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
  return kFirstPaired + ((high & kSurrogateMask) << kSurrogateBits | (low & kSurrogateMask));
}

char32_t take(std::u32string_view& text) {
  const char32_t code = text.front();
  text.remove_prefix(1);
  return code;
}

void append(std::string& text, char32_t code) {
  // Searches down from the longest form; the 0 in `kLowest` ends the loop at the latest. 0x20AC
  // stops at two tails and is written as 0xE2 0x82 0xAC.
  int tails = kMostTails;
  while (code < kLowest[tails]) --tails;
  text += static_cast<char>(kLeadMark[tails] | code >> (kTailBits * tails));
  while (tails-- > 0) text += static_cast<char>(kTailMark | (code >> (kTailBits * tails) & kTailMask));
}

void append(std::u16string& text, char32_t code) {
  if (code < kFirstPaired) {
    text += static_cast<char16_t>(code);
    return;
  }
  text += static_cast<char16_t>(kHighSurrogates | (code - kFirstPaired) >> kSurrogateBits);
  // No subtraction is needed here, as 0x10000 has none of the low ten bits set.
  text += static_cast<char16_t>(kLowSurrogates | (code & kSurrogateMask));
}

void append(std::u32string& text, char32_t code) { text += code; }

template <class String, class View>
Converted<String> convert(View text) {
  Converted<String> result;
  result.text.reserve(text.size());
  while (!text.empty()) {
    const char32_t code = take(text);
    result.valid = result.valid && isCharacter(code);
    append(result.text, isCharacter(code) ? code : kReplacement);
  }
  return result;
}

}  // namespace

Converted<std::u32string> toUtf32(std::string_view text) { return convert<std::u32string>(text); }
Converted<std::u16string> toUtf16(std::string_view text) { return convert<std::u16string>(text); }
Converted<std::string> fromUtf32(std::u32string_view text) { return convert<std::string>(text); }
Converted<std::string> fromUtf16(std::u16string_view text) { return convert<std::string>(text); }

}  // namespace engine::utf8

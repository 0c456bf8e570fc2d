/*
 * Converts between bytes and Base64 text through a bit buffer: both directions shift new bits in
 * at the bottom and take finished groups from the top of the `pending` ones. Bits already used
 * stay above them and are cut off by the mask or the cast to `char`.
 */
#include "engine/core/Base64.h"

#include <cstdint>

namespace engine::base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char kPadding = '=';
constexpr int kDigitBits = 6;
constexpr uint32_t kDigitMask = 0x3F;

}  // namespace

std::string encode(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int pending = 0;  // bits not yet written
  for (const uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    for (pending += 8; pending >= kDigitBits; pending -= kDigitBits) {
      text += kAlphabet[bits >> (pending - kDigitBits) & kDigitMask];
    }
  }
  // The last bits are filled up with zeros: the byte `M` (01001101) gives 010011, `T`, then 01
  // becomes 010000, `Q`, and the padding makes it `TQ==`.
  if (pending > 0) text += kAlphabet[bits << (kDigitBits - pending) & kDigitMask];
  while (text.size() % 4 != 0) text += kPadding;
  return text;
}

std::optional<std::string> decode(std::string_view text) {
  std::string bytes;
  uint32_t bits = 0;
  int pending = 0;
  bool ended = false;
  for (const char c : text) {
    if (kWhiteSpace.find(c) != std::string_view::npos) continue;
    if (c == kPadding) {
      ended = true;
      continue;
    }
    const size_t digit = kAlphabet.find(c);
    if (ended || digit == std::string_view::npos) return std::nullopt;
    bits = bits << kDigitBits | static_cast<uint32_t>(digit);
    pending += kDigitBits;
    if (pending >= 8) {
      pending -= 8;
      bytes += static_cast<char>(bits >> pending);
    }
  }
  if (pending == kDigitBits) return std::nullopt;  // one digit cannot hold a byte
  // Two or four bits left over are filler and are dropped.
  return bytes;
}

}  // namespace engine::base64

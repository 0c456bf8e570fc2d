/*
 * Reads and writes a compact binary format of bytes, little-endian reals, variable-length integers
 * and strings with their length in front. All reads go through `take`, which moves the position on
 * and sets `overrun_` when too little is left; the failed read then gives zero or an empty text.
 * Writing does not use the buffer: the value is encoded and `put` copies it into the caller's
 * span.
 */
#include "framework/core/ZrBuffer.h"

#include <algorithm>
#include <bit>

#include "engine/files/Files.h"

namespace tarvo {
namespace {

static_assert(std::endian::native == std::endian::little, "reals are copied byte for byte");

constexpr uint8_t kLastGroup = 0x80;
constexpr uint8_t kMinus = 0x80;
constexpr uint8_t kGroupMask = 0x7F;
constexpr int kGroupBits = 7;

// Copies all or nothing. Every encoding here has at least one byte, so a writer's 0 means that the
// value did not fit.
size_t put(std::string_view bytes, std::span<uint8_t> destination) {
  if (bytes.size() > destination.size()) return 0;
  std::copy(bytes.begin(), bytes.end(), destination.begin());
  return bytes.size();
}

template <class T>
size_t putRaw(T value, std::span<uint8_t> destination) {
  return put({reinterpret_cast<const char*>(&value), sizeof value}, destination);
}

template <class T>
T fromRaw(std::string_view bytes) {
  T value = 0;
  // Copies no more than there is, so the empty view of a failed `take` leaves the zero.
  bytes.copy(reinterpret_cast<char*>(&value), sizeof value);
  return value;
}

}  // namespace

void ZrBuffer::setBuffer(const void* bytes, size_t count) {
  const auto* first = static_cast<const uint8_t*>(bytes);
  buffer_ = std::vector<uint8_t>(first, first + count);
  position_ = 0;
  overrun_ = false;
}

void ZrBuffer::setBufferFile(const std::string& path) {
  const std::string bytes = engine::files::read(path).value_or("");
  // A missing or empty file leaves the present buffer and position as they are.
  if (!bytes.empty()) setBuffer(bytes.data(), bytes.size());
}

std::string_view ZrBuffer::take(size_t count) {
  const std::span<uint8_t> bytes = rest();
  if (count > bytes.size()) {
    overrun_ = true;
    // Moving to the end makes later reads of a byte or more fail too, instead of taking the rest
    // of a cut field for a new one.
    position_ = buffer_.size();
    return {};
  }
  return {reinterpret_cast<const char*>(bytes.data()), advance(count)};
}

uint8_t ZrBuffer::readByte() { return fromRaw<uint8_t>(take(1)); }
float ZrBuffer::readFloat() { return fromRaw<float>(take(sizeof(float))); }
double ZrBuffer::readDouble() { return fromRaw<double>(take(sizeof(double))); }

int ZrBuffer::readInt() {
  uint8_t byte = readByte();
  const bool negative = byte == kMinus;
  if (negative) byte = readByte();

  uint32_t magnitude = 0;
  // Seven bits a byte, lowest first, up to the byte with the top bit set: 0x2C 0x82 is 44 + (2 <<
  // 7) = 300. Groups from bit 35 on are read but ignored, as shifting a 32-bit number that far is
  // undefined.
  for (size_t shift = 0; !overrun_; shift += kGroupBits, byte = readByte()) {
    if (shift < 32) magnitude |= static_cast<uint32_t>(byte & kGroupMask) << shift;
    if (byte & kLastGroup) return static_cast<int>(negative ? -magnitude : magnitude);
  }
  return 0;
}

std::string ZrBuffer::readString() {
  // A negative length turns into one that no buffer has.
  return std::string(take(static_cast<size_t>(readInt())));
}

std::unordered_map<std::string, std::string> ZrBuffer::readAsMap() {
  std::unordered_map<std::string, std::string> pairs;
  while (!isEndOfBuffer()) {
    std::string key = readString();
    std::string value = readString();
    // A pair cut short is dropped and the earlier ones are kept. For a repeated key the last value
    // wins.
    if (!overrun_) pairs.insert_or_assign(std::move(key), std::move(value));
  }
  return pairs;
}

std::string ZrBuffer::encodeInt(int value) {
  std::string bytes;
  auto magnitude = static_cast<uint32_t>(value);
  // Zero takes the minus as well and becomes 0x80 0x80. Its only group is 0x80, which `readInt`
  // would take for a sign if it came first. Negating as unsigned also covers the lowest int, and
  // -5 becomes 0x80 0x85.
  if (value <= 0) {
    bytes += static_cast<char>(kMinus);
    magnitude = -magnitude;
  }
  for (; magnitude > kGroupMask; magnitude >>= kGroupBits) bytes += static_cast<char>(magnitude & kGroupMask);
  return bytes + static_cast<char>(magnitude | kLastGroup);
}

std::string ZrBuffer::encodeString(std::string_view text) {
  return encodeInt(static_cast<int>(text.size())).append(text);
}

size_t ZrBuffer::writeByte(uint8_t value, std::span<uint8_t> destination) {
  return putRaw(value, destination);
}
size_t ZrBuffer::writeFloat(float value, std::span<uint8_t> destination) {
  return putRaw(value, destination);
}
size_t ZrBuffer::writeDouble(double value, std::span<uint8_t> destination) {
  return putRaw(value, destination);
}
size_t ZrBuffer::writeInt(int value, std::span<uint8_t> destination) {
  return put(encodeInt(value), destination);
}

size_t ZrBuffer::writeString(std::string_view text, std::span<uint8_t> destination) {
  return put(encodeString(text), destination);
}

}  // namespace tarvo

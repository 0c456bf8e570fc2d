// The compact binary coding of language files, kick codes and ball placements.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvo {

/// An integer is cut into 7-bit groups, lowest first, the last flagged 0x80; zero and negative numbers follow
/// a lone 0x80. A text is its length and its bytes. Reals are little-endian IEEE 754.
///
/// Nothing is read or written past the end: such a read gives zero or an empty text and sets `hasOverrun`,
/// and a write that does not fit writes nothing.
class ZrBuffer {
 public:
  static constexpr size_t kLongestInt = 6;  // bytes

  ZrBuffer() = default;
  explicit ZrBuffer(std::string_view bytes) { setBuffer(bytes.data(), bytes.size()); }

  /// Copies the bytes and goes to their start.
  void setBuffer(const void* bytes, size_t count);
  /// A file that is empty or cannot be read changes nothing.
  void setBufferFile(const std::string& path);
  const uint8_t* getBuff() const { return buffer_.data(); }
  bool isEndOfBuffer() const { return position_ >= buffer_.size(); }
  /// Whether a read since `setBuffer` wanted more bytes than were left.
  bool hasOverrun() const { return overrun_; }

  uint8_t readByte();
  int readInt();
  std::string readString();
  float readFloat();
  double readDouble();
  /// Key and value texts up to the end. A later key wins; a pair that is cut short is dropped.
  std::unordered_map<std::string, std::string> readAsMap();

  /// These write at the start of `destination` and return the number of bytes written.
  static size_t writeByte(uint8_t value, std::span<uint8_t> destination);
  static size_t writeInt(int value, std::span<uint8_t> destination);
  static size_t writeString(std::string_view text, std::span<uint8_t> destination);
  static size_t writeFloat(float value, std::span<uint8_t> destination);
  static size_t writeDouble(double value, std::span<uint8_t> destination);

  /// These write at the position, over the bytes given to `setBuffer`, and advance.
  size_t writeByte(uint8_t value) { return advance(writeByte(value, rest())); }
  size_t writeInt(int value) { return advance(writeInt(value, rest())); }
  size_t writeString(std::string_view text) { return advance(writeString(text, rest())); }
  size_t writeFloat(float value) { return advance(writeFloat(value, rest())); }
  size_t writeDouble(double value) { return advance(writeDouble(value, rest())); }

  /// The codings as byte strings, for building a code of unknown length.
  static std::string encodeInt(int value);
  static std::string encodeString(std::string_view text);

 private:
  std::span<uint8_t> rest() { return std::span(buffer_).subspan(position_); }
  size_t advance(size_t count) {
    position_ += count;
    return count;
  }
  /// The next `count` bytes, or none when fewer are left.
  std::string_view take(size_t count);

  std::vector<uint8_t> buffer_;
  size_t position_ = 0;
  bool overrun_ = false;
};

}  // namespace tarvo

// What MD5 and SHA-256 share: input is cut into 64-byte blocks, and the last is padded with the length.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tarvo {

/// `Rounds` gives the byte order `kOrder`, the starting words `kStart`, and `compress(words, blockWords)`.
template <class Rounds>
class BlockDigest {
 public:
  static constexpr size_t kBlockSize = 64;
  static constexpr size_t kSize = sizeof Rounds::kStart;

  void add(const void* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) addByte(static_cast<const uint8_t*>(bytes)[i]);
  }

  /// The digest of what has been added so far. More may be added afterwards.
  std::array<uint8_t, kSize> digest() const {
    constexpr size_t kLengthSize = 8;
    BlockDigest padded = *this;
    padded.addByte(0x80);
    while (padded.count_ % kBlockSize != kBlockSize - kLengthSize) padded.addByte(0);
    for (size_t i = 0; i < kLengthSize; ++i) padded.addByte((count_ * 8) >> shift(i, kLengthSize));

    std::array<uint8_t, kSize> bytes;
    for (size_t i = 0; i < kSize; ++i) bytes[i] = padded.words_[i / 4] >> shift(i % 4, 4);
    return bytes;
  }

 private:
  /// Where byte `index` lies in a number of `size` bytes.
  static constexpr size_t shift(size_t index, size_t size) {
    return 8 * (Rounds::kOrder == std::endian::big ? size - 1 - index : index);
  }

  void addByte(uint8_t byte) {
    const size_t at = count_++ % kBlockSize;
    block_[at / 4] |= uint32_t{byte} << shift(at % 4, 4);
    if (at + 1 < kBlockSize) return;
    Rounds::compress(words_, block_);
    block_ = {};
  }

  std::array<uint32_t, kSize / 4> words_ = Rounds::kStart;
  std::array<uint32_t, kBlockSize / 4> block_{};
  uint64_t count_ = 0;  // bytes
};

}  // namespace tarvo

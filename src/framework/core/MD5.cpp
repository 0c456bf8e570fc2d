/*
 * Runs MD5's block step and turns the finished digest into text. `BlockDigest` takes in the bytes
 * and `Rounds::compress` folds sixteen words at a time into the four running ones. `finalize` then
 * fills `hex_`, which is all that `hexdigest` reads, so bytes added later show only after another
 * `finalize`.
 */
#include "framework/core/MD5.h"

#include "framework/core/Format.h"

namespace tarvo {
namespace {

/// The first 32 bits of the fraction of |sin(i + 1)|.
constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

}  // namespace

void MD5::Rounds::compress(std::array<uint32_t, 4>& words, const std::array<uint32_t, 16>& block) {
  std::array<uint32_t, 4> work = words;
  // Step 17, for example, falls in round 1: it uses the second mix, takes block word (5 * 17 + 1)
  // % 16 = 6 and rotates by `kRotations[1][1]`, which is 9 bits.
  for (size_t i = 0; i < 64; ++i) {
    const auto [a, b, c, d] = work;
    const size_t round = i / 16;
    const uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
    const size_t picks[] = {i, 5 * i + 1, 3 * i + 5, 7 * i};
    const uint32_t sum = a + mixes[round] + kSines[i] + block[picks[round] % 16];
    work = {d, b + std::rotl(sum, kRotations[round][i % 4]), b, c};
  }
  // Adding to the words from before the block, not replacing them, carries the earlier blocks into
  // the result.
  for (size_t i = 0; i < words.size(); ++i) words[i] += work[i];
}

MD5::MD5(std::string_view text) {
  update(text.data(), text.size());
  finalize();
}

MD5& MD5::finalize() {
  // Without this, a second call would append its 32 digits to the first ones.
  hex_.clear();
  for (const uint8_t byte : state_.digest()) hex_ += formatText("%02x", byte);
  return *this;
}

}  // namespace tarvo

/*
 * Runs SHA-256's block step and builds the keyed digest on it. `BlockDigest` keeps the running
 * state, and both forms of `getHash` read it without changing it. The call operator resets first,
 * dropping whatever `add` had gathered; `hmacSha256` relies on this to use one object for two or
 * three digests in a row.
 */
#include "framework/core/SHA256.h"

#include <algorithm>

namespace tarvo {
namespace {

using std::rotr;

/// The first 32 bits of the fractions of the cube roots of the first 64 primes.
constexpr uint32_t kCubeRoots[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr size_t kKeySize = 64;
constexpr char kInnerPad = 0x36;
constexpr char kOuterPad = 0x5C;

// Fills a short key with zero bytes up to one block before masking it. The key must not be longer
// than that, since `resize` would cut it; `hmacSha256` sees to this.
std::string masked(std::string key, char pad) {
  key.resize(kKeySize);
  for (char& byte : key) byte = static_cast<char>(byte ^ pad);
  return key;
}

}  // namespace

void SHA256::Rounds::compress(std::array<uint32_t, 8>& words, const std::array<uint32_t, 16>& block) {
  std::array<uint32_t, 64> schedule;
  std::copy(block.begin(), block.end(), schedule.begin());
  // Each further word is made from four earlier ones: word 16 from words 0, 1, 9 and 14. The
  // additions wrap at 32 bits, as the algorithm requires.
  for (size_t i = block.size(); i < schedule.size(); ++i) {
    const uint32_t early = schedule[i - 15];
    const uint32_t late = schedule[i - 2];
    schedule[i] = schedule[i - 16] + (rotr(early, 7) ^ rotr(early, 18) ^ (early >> 3)) + schedule[i - 7] +
                  (rotr(late, 17) ^ rotr(late, 19) ^ (late >> 10));
  }

  std::array<uint32_t, 8> work = words;
  for (size_t i = 0; i < schedule.size(); ++i) {
    // These names belong to a copy, so the assignment to `work` below still sees the values from
    // before the step.
    const auto [a, b, c, d, e, f, g, h] = work;
    const uint32_t choice = (e & f) ^ (~e & g);
    const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const uint32_t first =
        h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + choice + kCubeRoots[i] + schedule[i];
    const uint32_t second = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + majority;
    work = {first + second, a, b, c, d + first, e, f, g};
  }
  for (size_t i = 0; i < words.size(); ++i) words[i] += work[i];
}

void SHA256::getHash(uint8_t (&digest)[kSize]) const { std::copy_n(state_.digest().begin(), kSize, digest); }

std::string SHA256::getHash() const {
  const auto digest = state_.digest();
  return {digest.begin(), digest.end()};
}

std::string SHA256::operator()(const void* bytes, size_t count) {
  reset();
  add(bytes, count);
  return getHash();
}

std::string hmacSha256(std::string_view key, std::string_view message) {
  SHA256 hash;
  // A key of 64 bytes is used as it is; one of 65 is replaced by its 32-byte digest, which
  // `masked` then fills up with 32 zeros.
  const std::string shortKey = key.size() > kKeySize ? hash(key) : std::string(key);
  const std::string inner = hash(masked(shortKey, kInnerPad).append(message));
  return hash(masked(shortKey, kOuterPad) + inner);
}

}  // namespace tarvo

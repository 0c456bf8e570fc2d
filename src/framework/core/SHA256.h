// The SHA-256 digest (FIPS 180-4) and its HMAC (RFC 2104), which sign game API requests.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/BlockDigest.h"

namespace tarvo {

/// Digests are 32 raw bytes.
class SHA256 {
 public:
  static constexpr size_t kSize = 32;

  void reset() { state_ = {}; }
  void add(const void* bytes, size_t count) { state_.add(bytes, count); }
  /// Of everything added so far. More may be added afterwards.
  void getHash(uint8_t (&digest)[kSize]) const;
  std::string getHash() const;

  /// The digest of these bytes alone.
  std::string operator()(const void* bytes, size_t count);
  std::string operator()(std::string_view text) { return (*this)(text.data(), text.size()); }

 private:
  struct Rounds {
    static constexpr std::endian kOrder = std::endian::big;
    static constexpr std::array<uint32_t, 8> kStart{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    static void compress(std::array<uint32_t, 8>& words, const std::array<uint32_t, 16>& block);
  };

  BlockDigest<Rounds> state_;
};

std::string hmacSha256(std::string_view key, std::string_view message);

}  // namespace tarvo

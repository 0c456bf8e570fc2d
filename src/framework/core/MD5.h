// The MD5 digest (RFC 1321), which names cached files and signs account, payment and upload requests.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/BlockDigest.h"

namespace tarvo {

class MD5 {
 public:
  MD5() = default;
  /// Already finalised.
  explicit MD5(std::string_view text);

  void update(const void* bytes, size_t count) { state_.add(bytes, count); }
  MD5& finalize();
  /// 32 lower-case digits; empty before `finalize`.
  std::string hexdigest() const { return hex_; }

 private:
  struct Rounds {
    static constexpr std::endian kOrder = std::endian::little;
    static constexpr std::array<uint32_t, 4> kStart{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    static void compress(std::array<uint32_t, 4>& words, const std::array<uint32_t, 16>& block);
  };

  BlockDigest<Rounds> state_;
  std::string hex_;
};

inline std::string md5(std::string_view text) { return MD5(text).hexdigest(); }
inline std::string md5(const void* bytes, size_t count) {
  return md5({static_cast<const char*>(bytes), count});
}

}  // namespace tarvo

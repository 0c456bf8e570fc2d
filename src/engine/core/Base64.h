// Base64 with the standard alphabet and padding (RFC 4648).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::base64 {

std::string encode(std::string_view bytes);
inline std::string encode(const void* bytes, size_t count) {
  return encode({static_cast<const char*>(bytes), count});
}

/// Nothing when the text is not Base64. White space is skipped and the padding may be left out.
std::optional<std::string> decode(std::string_view text);

}  // namespace engine::base64

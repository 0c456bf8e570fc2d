// Unpacking a block of compressed bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Takes a zlib or gzip stream. Nothing when it is damaged or cut short, or holds more than `limit` bytes:
/// a few bytes can unpack to gigabytes.
std::optional<std::string> inflate(std::string_view compressed, size_t limit);

}  // namespace engine

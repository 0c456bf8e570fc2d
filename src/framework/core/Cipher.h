// The chained XOR that keeps saved files, language files and packets from a casual eye. It detects nothing.
#pragma once

#include <string>
#include <string_view>

namespace tarvo {

/// In place: each byte becomes itself XOR the previous cipher byte XOR the next byte of the repeating key.
void encrypt(void* bytes, size_t count, std::string_view key);
void decrypt(void* bytes, size_t count, std::string_view key);

[[nodiscard]] inline std::string encrypted(std::string bytes, std::string_view key) {
  encrypt(bytes.data(), bytes.size(), key);
  return bytes;
}

[[nodiscard]] inline std::string decrypted(std::string bytes, std::string_view key) {
  decrypt(bytes.data(), bytes.size(), key);
  return bytes;
}

}  // namespace tarvo

/*
 * Applies and undoes a chained XOR in place, with one byte of state that starts at zero in both
 * directions.
 */
#include "framework/core/Cipher.h"

#include <cstdint>
#include <utility>

namespace tarvo {
namespace {

uint8_t keyByte(std::string_view key, size_t index) { return key.empty() ? 0 : key[index % key.size()]; }

}  // namespace

void encrypt(void* bytes, size_t count, std::string_view key) {
  auto* data = static_cast<uint8_t*>(bytes);
  if (!data) return;
  uint8_t chain = 0;
  for (size_t i = 0; i < count; ++i) {
    // With key byte 4, the bytes 1, 2 become 5, 3.
    chain ^= data[i] ^ keyByte(key, i);
    data[i] = chain;
  }
}

void decrypt(void* bytes, size_t count, std::string_view key) {
  auto* data = static_cast<uint8_t*>(bytes);
  if (!data) return;
  uint8_t previous = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t plain = data[i] ^ previous ^ keyByte(key, i);
    // The next step needs this cipher byte, so it is saved as the plain one overwrites it.
    previous = std::exchange(data[i], plain);
  }
}

}  // namespace tarvo

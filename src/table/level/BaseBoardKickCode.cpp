// A shot as text, for passing it on: either its seven integers or the strike that they make.
#include <array>
#include <bit>
#include <cstring>

#include "engine/core/Base64.h"
#include "framework/core/ZrBuffer.h"
#include "table/level/BaseBoard.h"

namespace kavo {
namespace {

// The room for the integer form, and the exact length of the strike form: eight doubles of 8
// bytes.
constexpr size_t kCodeBytes = 64;
constexpr size_t kStateDoubles = kCodeBytes / sizeof(double);

// The strike form copies doubles byte for byte, so a machine of the other byte order would read
// different numbers; such a build is refused.
static_assert(std::endian::native == std::endian::little, "the state code is little-endian");

}  // namespace

// The order of the fields is the format, and decryptAndRun must read them in the same one. Each
// value is written behind the last, and only the bytes written are encoded, not the rest of the
// array.
std::string BaseBoard::encryptKick(const Kick& shot) {
  std::array<uint8_t, kCodeBytes> bytes{};
  size_t written = 0;
  for (int value :
       {shot.force, shot.topSpeed, shot.power, shot.spinX, shot.spinY, shot.elevation, shot.rotation}) {
    written += tarvo::ZrBuffer::writeInt(value, std::span(bytes).subspan(written));
  }
  return engine::base64::encode(bytes.data(), written);
}

bool BaseBoard::decryptAndRun(std::string_view code) {
  const std::optional<std::string> bytes = engine::base64::decode(code);
  if (!bytes || bytes->empty()) return false;
  tarvo::ZrBuffer reader(*bytes);
  Kick shot;
  for (int* value : {&shot.force, &shot.topSpeed, &shot.power, &shot.spinX, &shot.spinY, &shot.elevation,
                     &shot.rotation}) {
    *value = reader.readInt();
  }
  // Checked after all seven reads and before kick(), so a text that is too short or has no force
  // leaves the table as it was.
  if (reader.hasOverrun() || shot.force == 0) return false;
  kick(shot);
  return true;
}

std::string BaseBoard::encryptKick(RealVector position, RealVector velocity, RealVector spin) {
  // position.z is not carried; decryptKick sets it to 0.
  const std::array<double, kStateDoubles> values{position.x, position.y, velocity.x, velocity.y,
                                                 velocity.z, spin.x,     spin.y,     spin.z};
  return engine::base64::encode(values.data(), sizeof values);
}

bool BaseBoard::decryptKick(std::string_view code, RealVector& position, RealVector& velocity,
                            RealVector& spin) {
  const std::optional<std::string> bytes = engine::base64::decode(code);
  // The exact length is required before the copy, and the outputs are not touched when the text is
  // refused.
  if (!bytes || bytes->size() != kCodeBytes) return false;
  std::array<double, kStateDoubles> values{};
  // Copied rather than cast, because the string's bytes need not be aligned for double. The order
  // is that of encryptKick: velocity.z, for example, is values[4], at byte 32.
  std::memcpy(values.data(), bytes->data(), kCodeBytes);
  position = {values[0], values[1], 0};
  velocity = {values[2], values[3], values[4]};
  spin = {values[5], values[6], values[7]};
  return true;
}

}  // namespace kavo

// The pieces that the table's Base64 codes are made of.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "framework/core/ZrBuffer.h"
#include "simulation/physics/RealVector.h"

namespace kavo {

inline void appendByte(std::string& bytes, unsigned value) { bytes.push_back(static_cast<char>(value)); }

inline void appendDouble(std::string& bytes, double value) {
  uint8_t raw[sizeof value];
  bytes.append(raw, raw + tarvo::ZrBuffer::writeDouble(value, raw));
}

/// A place on the table is its x and y.
inline void appendPlace(std::string& bytes, RealVector place) {
  appendDouble(bytes, place.x);
  appendDouble(bytes, place.y);
}

/// Nothing when it is cut short or not finite.
inline std::optional<RealVector> readPlace(tarvo::ZrBuffer& reader) {
  const RealVector place{reader.readDouble(), reader.readDouble(), 0};
  if (reader.hasOverrun() || !std::isfinite(place.x) || !std::isfinite(place.y)) return std::nullopt;
  return place;
}

}  // namespace kavo

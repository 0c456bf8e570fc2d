// How the chat's sideways lists place their items: three to a column, the first furthest from the list's
// edge.
#pragma once

#include <cstddef>
#include <optional>

#include "framework/core/Scale.h"
#include "framework/ui/scroll/GridView.h"

namespace kavo::chatGrid {

constexpr int kPerRow = 3;

/// Which of `count` items stands at `path`; nothing past the last.
inline std::optional<size_t> indexAt(tarvo::IndexPath path, size_t count) {
  if (path.row < 0 || path.column < 0 || path.column >= kPerRow) return std::nullopt;
  const auto index = static_cast<size_t>(path.row) * kPerRow + static_cast<size_t>(path.column);
  if (index >= count) return std::nullopt;
  return index;
}

inline unsigned rowsFor(size_t count) { return static_cast<unsigned>((count + kPerRow - 1) / kPerRow); }

/// `pitch` and `edge` are in layout units: between the items of a row, and from the last of it to the edge.
inline float placeInRow(int column, float pitch, float edge) {
  return tarvo::fScale(static_cast<float>(kPerRow - 1 - column) * pitch + edge);
}

}  // namespace kavo::chatGrid

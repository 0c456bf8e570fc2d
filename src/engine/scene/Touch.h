// One event of a finger on the screen.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// Places are world points.
struct Touch {
  int id = 0;  // the same from a finger's landing to its lifting
  TouchPhase phase = TouchPhase::Began;
  Vec2 location;
  Vec2 previousLocation;
};

}  // namespace engine

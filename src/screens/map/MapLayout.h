// What a map page and the ball that rolls over it to a level must agree on, in layout units.
#pragma once

#include "engine/core/Geometry.h"

namespace kavo::mapLayout {

/// The part of a page on which the levels stand.
constexpr engine::Size kLevelArea{990, 493};
constexpr float kBallUnits = 0.08f;  // points per skeleton unit, before scaling
constexpr float kAvatarSide = 50;
constexpr float kAvatarAboveBall = 60;  // from the ball's middle to the avatar's

}  // namespace kavo::mapLayout

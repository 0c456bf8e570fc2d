// The ready-made actions. Times are seconds. For example:
//   node->run(act::sequence({act::fadeOut(0.2f, ease::sineIn), act::hide()}));
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Geometry.h"

namespace engine::act {

// Changes from whatever the node has when the action's turn comes. With no time, they are instant.

Shared<Action> moveTo(float seconds, Vec2 position, ease::Curve curve = ease::linear);
Shared<Action> moveBy(float seconds, Vec2 distance, ease::Curve curve = ease::linear);
Shared<Action> scaleTo(float seconds, float scale, ease::Curve curve = ease::linear);
/// Turns the shorter way round.
Shared<Action> rotateTo(float seconds, float degrees, ease::Curve curve = ease::linear);
Shared<Action> rotateBy(float seconds, float degrees, ease::Curve curve = ease::linear);
Shared<Action> fadeTo(float seconds, uint8_t opacity, ease::Curve curve = ease::linear);
Shared<Action> fadeIn(float seconds, ease::Curve curve = ease::linear);
Shared<Action> fadeOut(float seconds, ease::Curve curve = ease::linear);
/// Takes any number from what `read` gives to `value`.
Shared<Action> changeTo(float seconds, float value, std::function<float()> read,
                        std::function<void(float)> write, ease::Curve curve = ease::linear);
/// Follows a cardinal spline through points that are relative to where the node starts, taking the same
/// time from each to the next. Tension 0 gives the roundest curve, 1 straight lines.
Shared<Action> splineBy(float seconds, std::vector<Vec2> points, float tension = 0);

// Steps

Shared<Action> wait(float seconds);
Shared<Action> call(std::function<void()> callback);
Shared<Action> show();
Shared<Action> hide();
Shared<Action> removeFromParent();

// Combinations

Shared<Action> sequence(std::vector<Shared<Action>> steps);
/// Lasts as long as the longest part.
Shared<Action> together(std::vector<Shared<Action>> parts);
Shared<Action> repeat(int times, Shared<Action> action);
Shared<Action> forever(Shared<Action> action);

}  // namespace engine::act

// The actions that change one property of a node, and the instant steps.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// Reads a value at the start, then gives `apply` that value and the eased progress.
template <class Read, class Apply>
class Tween : public Action {
 public:
  Tween(float seconds, ease::Curve curve, Read read, Apply apply)
      : Action(seconds), curve_(curve), read_(std::move(read)), apply_(std::move(apply)) {}

  // The value is read here and not when the action is made, so a move in a sequence sets off from
  // where the step before ended.
  void start(Node& target) override { from_ = std::invoke(read_, target); }

  void seek(Playback& playback, double time) override {
    const auto progress = static_cast<float>(progressAt(time));
    // The end is given as exactly 1 without asking the curve, whose rounding could miss it.
    apply_(playback.target, from_, progress < 1 ? curve_(progress) : 1);
  }

 private:
  ease::Curve curve_;
  Read read_;
  Apply apply_;
  std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Apply>
Shared<Action> tween(float seconds, ease::Curve curve, Read read, Apply apply) {
  return make<Tween<Read, Apply>>(seconds, curve, std::move(read), std::move(apply));
}

// An action of no length that does its work in `seek`, so each seek runs the callback again.
class Step : public Action {
 public:
  explicit Step(std::function<void(Node&)> step) : Action(0), step_(std::move(step)) {}
  void seek(Playback& playback, double /*time*/) override { step_(playback.target); }

 private:
  std::function<void(Node&)> step_;
};

class Wait : public Action {
 public:
  using Action::Action;
  void seek(Playback& /*playback*/, double /*time*/) override {}
};

Vec2 mix(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

// A cardinal spline through all the points, with an equal share of the progress for each span.
// Tension 0 is Catmull-Rom; 1 makes the tangents zero and the path straight from point to point.
// There must be at least one point.
Vec2 splinePoint(const std::vector<Vec2>& points, float tension, float progress) {
  const int last = static_cast<int>(points.size()) - 1;
  // Past either end the end point repeats, which gives the end tangents a neighbour and keeps
  // `span + 1` in range at progress 1.
  const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
  const auto tangent = [&](int index) { return (point(index + 1) - point(index - 1)) * ((1 - tension) / 2); };

  // Four points make three spans: progress 0.5 gives 1.5, which is halfway from point 1 to point
  // 2.
  const float along = progress * static_cast<float>(last);
  const int span = static_cast<int>(along);
  const float t = along - static_cast<float>(span);
  // Cubic Hermite between the span's two ends.
  return mix(point(span), point(span + 1), t * t * (3 - 2 * t)) + tangent(span) * (t * (t - 1) * (t - 1)) +
         tangent(span + 1) * (t * t * (t - 1));
}

}  // namespace

Shared<Action> moveTo(float seconds, Vec2 position, ease::Curve curve) {
  return tween(seconds, curve, &Node::position,
               [=](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

Shared<Action> moveBy(float seconds, Vec2 distance, ease::Curve curve) {
  return tween(seconds, curve, &Node::position,
               [=](Node& node, Vec2 from, float t) { node.setPosition(from + distance * t); });
}

Shared<Action> scaleTo(float seconds, float scale, ease::Curve curve) {
  return tween(seconds, curve, &Node::scale, [=](Node& node, Vec2 from, float t) {
    node.setScale(mix(from, {scale, scale}, t));
  });
}

Shared<Action> rotateTo(float seconds, float degrees, ease::Curve curve) {
  return tween(seconds, curve, &Node::rotation, [=](Node& node, float from, float t) {
    // `remainder` gives the shorter way round, from -180 to 180. From 350 to 10 it is 20, so the
    // rotation runs from -10, the same direction as 350, up to 10.
    node.setRotation(degrees - std::remainder(degrees - from, 360.f) * (1 - t));
  });
}

Shared<Action> rotateBy(float seconds, float degrees, ease::Curve curve) {
  // Whole turns are dropped at the start, so that an endless spin keeps its precision.
  return tween(seconds, curve, &Node::rotation, [=](Node& node, float from, float t) {
    // At 725 degrees, a turn by 90 runs from 5 to 95.
    node.setRotation(std::fmod(from, 360.f) + degrees * t);
  });
}

Shared<Action> fadeTo(float seconds, uint8_t opacity, ease::Curve curve) {
  return tween(seconds, curve, &Node::opacity, [=](Node& node, float from, float t) {
    const float value = std::lerp(from, static_cast<float>(opacity), t);
    // A curve such as `backOut` overshoots: from 0 to 255 it reaches about 280, which would wrap
    // round to 24 as a byte.
    node.setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 255.f))));
  });
}

Shared<Action> fadeIn(float seconds, ease::Curve curve) { return fadeTo(seconds, 255, curve); }
Shared<Action> fadeOut(float seconds, ease::Curve curve) { return fadeTo(seconds, 0, curve); }

// `read` is called at the start and `write` on every seek; neither may be empty. The node takes no
// part.
Shared<Action> changeTo(float seconds, float value, std::function<float()> read,
                        std::function<void(float)> write, ease::Curve curve) {
  return tween(
      seconds, curve, [read = std::move(read)](Node&) { return read(); },
      [value, write = std::move(write)](Node&, float from, float t) { write(std::lerp(from, value, t)); });
}

Shared<Action> splineBy(float seconds, std::vector<Vec2> points, float tension) {
  // Without points there is no last index to clamp to; the wait keeps the length the caller asked
  // for.
  if (points.empty()) return wait(seconds);
  return tween(seconds, ease::linear, &Node::position,
               [tension, points = std::move(points)](Node& node, Vec2 from, float t) {
                 // The points are offsets from the start place. The first one counts too: unless
                 // it is zero, the node jumps by it at once.
                 node.setPosition(from + splinePoint(points, tension, t));
               });
}

Shared<Action> wait(float seconds) { return make<Wait>(seconds); }

Shared<Action> call(std::function<void()> callback) {
  return make<Step>([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Shared<Action> show() {
  return make<Step>([](Node& node) { node.setVisible(true); });
}

Shared<Action> hide() {
  return make<Step>([](Node& node) { node.setVisible(false); });
}

Shared<Action> removeFromParent() {
  return make<Step>([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act

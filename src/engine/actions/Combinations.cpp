// The actions that play other actions.
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

using Actions = std::vector<Shared<Action>>;

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Plays its steps one after the other, the whole list `rounds` times over.
class Sequence : public Action {
 public:
  // Endless is set apart because infinity times a length of 0 would be NaN. The base is
  // initialised before `steps_`, so the length is read while `steps` still holds the list.
  Sequence(Actions steps, double rounds)
      : Action(rounds == kEndless ? kEndless : rounds * lengthOf(steps)),
        steps_(std::move(steps)),
        rounds_(rounds) {}

  // Only the place in the list is reset. Each step is started by `seek` when its turn comes, so it
  // sees the node as the step before left it.
  void start(Node& /*target*/) override {
    finishedSteps_ = 0;
    stepStart_ = 0;
    stepStarted_ = false;
  }

  void seek(Playback& playback, double time) override {
    // An empty list must fail first, since `roundsDone` divides by its size.
    while (!steps_.empty() && static_cast<double>(roundsDone()) < rounds_) {
      Action& step = *steps_[finishedSteps_ % steps_.size()];
      if (!std::exchange(stepStarted_, true)) step.start(playback.target);
      const double stepTime = std::max(0.0, time - stepStart_);
      const bool over = step.isOverAt(stepTime);
      // A step that is over is taken to its exact end, and the time left goes to the next one in
      // the same call. With steps of 0.3 s and 0.5 s, a time of 0.4 ends the first at 0.3 and
      // plays the second at 0.1.
      step.seek(playback, over ? step.duration() : stepTime);
      if (!over || playback.stopped) return;

      stepStart_ += step.duration();
      stepStarted_ = false;
      // Endless rounds that take no time get one a frame.
      if (++finishedSteps_ % steps_.size() == 0 && rounds_ == kEndless && stepStart_ == 0) return;
    }
  }

 private:
  static double lengthOf(const Actions& steps) {
    double length = 0;
    for (const auto& step : steps) length += step->duration();
    return length;
  }
  /// Whole rounds; one under way does not count.
  size_t roundsDone() const { return finishedSteps_ / steps_.size(); }

  Actions steps_;
  double rounds_;
  size_t finishedSteps_ = 0;
  double stepStart_ = 0;
  bool stepStarted_ = false;
};

// Plays its parts side by side and lasts as long as the longest.
class Together : public Action {
 public:
  explicit Together(Actions parts) : Action(longestOf(parts)), parts_(std::move(parts)) {}

  void start(Node& target) override {
    finished_.assign(parts_.size(), false);
    for (const auto& part : parts_) part->start(target);
  }

  void seek(Playback& playback, double time) override {
    for (size_t i = 0; i < parts_.size() && !playback.stopped; ++i) {
      // A part gets its closing seek once; another would run an instant step again on every frame.
      if (finished_[i]) continue;
      finished_[i] = parts_[i]->isOverAt(time);
      parts_[i]->seek(playback, finished_[i] ? parts_[i]->duration() : time);
    }
  }

 private:
  static double longestOf(const Actions& parts) {
    double longest = 0;
    for (const auto& part : parts) longest = std::max(longest, part->duration());
    return longest;
  }

  Actions parts_;
  std::vector<bool> finished_;
};

}  // namespace

Shared<Action> sequence(Actions steps) { return make<Sequence>(std::move(steps), 1); }
Shared<Action> together(Actions parts) { return make<Together>(std::move(parts)); }

Shared<Action> repeat(int times, Shared<Action> action) {
  return make<Sequence>(Actions{std::move(action)}, times);
}

Shared<Action> forever(Shared<Action> action) { return make<Sequence>(Actions{std::move(action)}, kEndless); }

}  // namespace engine::act

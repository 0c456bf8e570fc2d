/*
 * Plays a node's actions and runs its timers, both advanced by the time of a frame. Stopping or
 * cancelling only marks an entry, and a sweep removes the marked ones once no list is being
 * walked. Callbacks may therefore start and stop things, even themselves, while the lists are
 * advancing.
 */
#include "engine/actions/Activity.h"

#include <algorithm>

#include "engine/actions/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// A sum of frame times may fall this short of the delay that it stands for.
constexpr double kTimerSlack = 1e-5;  // s

/// Takes the finished entries out before any is destroyed: what they captured may call back into the list.
template <class Entry, class Predicate>
std::vector<Entry> extract(std::vector<Entry>& entries, Predicate isFinished) {
  std::vector<Entry> finished;
  for (Entry& entry : entries) {
    if (isFinished(*entry)) finished.push_back(std::move(entry));
  }
  // Moving an entry out leaves a null pointer behind, which must be gone before anyone walks the
  // list again and dereferences it.
  if (!finished.empty()) std::erase(entries, nullptr);
  return finished;
}

}  // namespace

void Activity::run(Shared<Action> action, int tag) {
  // An action holds its own progress, so an earlier playing of it here has to end before it starts
  // anew.
  for (const auto& playing : actions_) playing->playback.stopped |= playing->action == action;
  action->start(node_);
  actions_.push_back(
      std::make_unique<Playing>(Playing{std::move(action), {node_}, tag, Scheduler::get().ticks()}));
}

void Activity::stopAction(int tag) {
  for (const auto& playing : actions_) playing->playback.stopped |= playing->tag == tag;
  sweep();
}

void Activity::stopActions() {
  for (const auto& playing : actions_) playing->playback.stopped = true;
  sweep();
}

bool Activity::hasActions() const {
  return std::ranges::any_of(actions_, [](const auto& playing) { return !playing->playback.stopped; });
}

bool Activity::hasAction(int tag) const {
  return std::ranges::any_of(
      actions_, [tag](const auto& playing) { return !playing->playback.stopped && playing->tag == tag; });
}

void Activity::startTimer(Timer timer) {
  // Without this test, a timer with no key would cancel all the others that have none.
  if (!timer.key.empty()) cancelTimer(timer.key);
  timer.startTick = Scheduler::get().ticks();
  timers_.push_back(std::make_unique<Timer>(std::move(timer)));
}

void Activity::cancelTimer(std::string_view key) {
  for (const auto& timer : timers_) timer->cancelled |= timer->key == key;
  sweep();
}

void Activity::cancelAll() {
  for (const auto& timer : timers_) timer->cancelled = true;
  stopActions();
}

void Activity::advanceActions(double seconds) {
  advancing_ = true;
  // The size is read anew in each round because a callback may append. The list may then move its
  // pointers, but the entries stay where they are, so the reference below remains valid.
  for (size_t i = 0; i < actions_.size() && node_.isRunning(); ++i) {
    Playing& playing = *actions_[i];
    // What was started during this frame gets its first time in the next.
    if (playing.playback.stopped || playing.startTick == Scheduler::get().ticks()) continue;
    playing.time += seconds;
    const bool over = playing.action->isOverAt(playing.time);
    // With a duration of 0.5, a sum of 0.499995 counts as over, and the action still gets exactly
    // 0.5.
    playing.action->seek(playing.playback, over ? playing.action->duration() : playing.time);
    // Combined and not assigned, so that a stop made by a callback during the seek is kept.
    playing.playback.stopped |= over;
  }
  advancing_ = false;
  sweep();
}

void Activity::advanceTimers(double seconds) {
  advancing_ = true;
  for (size_t i = 0; i < timers_.size() && node_.isRunning(); ++i) {
    Timer& timer = *timers_[i];
    if (timer.cancelled || timer.startTick == Scheduler::get().ticks()) continue;
    timer.remaining -= seconds;
    if (timer.remaining > kTimerSlack) continue;
    // Set before the callback: done afterwards, it would undo the cancelling of a repeating timer
    // by its own callback.
    timer.cancelled = !timer.repeats;
    timer.callback(static_cast<float>(seconds));
  }
  advancing_ = false;
  sweep();
}

void Activity::sweep() {
  // Removing entries now would shift the list under the loop and could destroy the callback that
  // is running. The advancing method sweeps when it is done.
  if (advancing_) return;
  // Both results live until the end of the method, so nothing is destroyed before both lists are
  // in order.
  const auto actions = extract(actions_, [](const Playing& playing) { return playing.playback.stopped; });
  const auto timers = extract(timers_, [](const Timer& timer) { return timer.cancelled; });
}

}  // namespace engine

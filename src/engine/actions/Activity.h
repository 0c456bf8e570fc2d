// The actions and timers of one node. Only `Node` and the scheduler use it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// Callbacks may start and stop anything here. So stopping only marks an entry, and `sweep` drops it later.
class Activity {
 public:
  struct Timer {
    std::string key;
    std::function<void(float)> callback;
    double remaining = 0;  // s
    bool repeats = false;
    bool cancelled = false;
    uint64_t startTick = 0;
  };

  explicit Activity(Node& node) : node_(node) {}

  void run(Shared<Action> action, int tag);
  void stopAction(int tag);
  void stopActions();
  bool hasActions() const;
  bool hasAction(int tag) const;

  void startTimer(Timer timer);
  void cancelTimer(std::string_view key);
  void cancelAll();

  void advanceActions(double seconds);
  void advanceTimers(double seconds);
  bool isIdle() const { return actions_.empty() && timers_.empty(); }

 private:
  struct Playing {
    Shared<Action> action;
    Playback playback;
    int tag;
    uint64_t startTick;
    double time = 0;
  };

  void sweep();

  Node& node_;
  std::vector<std::unique_ptr<Playing>> actions_;
  std::vector<std::unique_ptr<Timer>> timers_;
  bool advancing_ = false;
};

}  // namespace engine

// A list of callbacks that may change while it is being called, and the handle that keeps one on it.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Keeps a listener registered; destroying or resetting it unregisters. It may outlive what it listens to.
class [[nodiscard]] Subscription {
 public:
  /// What the registering side keeps for each listener.
  struct Link {
    bool active = true;
  };

  Subscription() = default;
  explicit Subscription(std::weak_ptr<Link> link) : link_(std::move(link)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    reset();
    link_ = std::move(other.link_);
    return *this;
  }
  ~Subscription() { reset(); }

  void reset() {
    if (auto link = link_.lock()) link->active = false;
    link_.reset();
  }
  /// Leaves the listener registered for good.
  void detach() { link_.reset(); }
  explicit operator bool() const { return !link_.expired(); }

 private:
  std::weak_ptr<Link> link_;
};

/// Listeners are called in the order added. One added during a call waits for the next; one removed during
/// a call is not called any more.
template <class... Args>
class Signal {
 public:
  Subscription connect(std::function<void(Args...)> callback) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->active; });
    slots_.push_back(std::make_shared<Slot>(Slot{{}, std::move(callback)}));
    return Subscription(slots_.back());
  }

  void emit(Args... args) const {
    const auto slots = slots_;
    for (const auto& slot : slots) {
      if (slot->active) slot->callback(args...);
    }
  }

 private:
  struct Slot : Subscription::Link {
    std::function<void(Args...)> callback;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine

// Takes touches, keys and typed text from the host and hands them to those who listen.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/TouchListener.h"

namespace engine {

/// A host may pass on other codes as they come; they mean nothing to the engine.
enum class Key { Back = 6, Backspace = 7, Enter = 10 };

/// Nothing is delivered while `events::isEnabled` is false, except that a touch which ends then is
/// cancelled for those who had claimed it.
class Input {
 public:
  static Input& get();

  /// `pixel` counts from the surface's top left.
  void touch(TouchPhase phase, int id, Vec2 pixel);
  void cancelTouches();
  void releaseKey(Key key);
  void typeText(std::string_view utf8);

  Subscription onKeyReleased(std::function<void(Key)> listener) { return keys_.connect(std::move(listener)); }
  Subscription onText(std::function<void(std::string_view)> listener) {
    return text_.connect(std::move(listener));
  }

  /// An edit box asks for the keyboard while it has the focus; the host looks here.
  bool wantsKeyboard() const { return wantsKeyboard_; }
  void setWantsKeyboard(bool wants) { wantsKeyboard_ = wants; }

 private:
  struct Finger {
    Vec2 location;
    std::vector<TouchListener::Ticket> claims;
  };

  void begin(const Touch& touch);
  void follow(TouchPhase phase, int id, Vec2 location);
  static TouchListener* listening(const TouchListener::Ticket& ticket);

  std::map<int, Finger> fingers_;
  Signal<Key> keys_;
  Signal<std::string_view> text_;
  bool wantsKeyboard_ = false;
};

}  // namespace engine

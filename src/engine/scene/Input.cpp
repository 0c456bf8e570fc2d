/*
 * Turns the host's pixels into points and remembers for each finger which listeners claimed it, so
 * that its later phases go to those alone. Claims are held as tickets and looked up again before
 * each call, since a callback may detach or disable other listeners.
 */
#include "engine/scene/Input.h"

#include "engine/core/Events.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace engine {

Input& Input::get() { return immortal<Input>(); }

void Input::touch(TouchPhase phase, int id, Vec2 pixel) {
  const Vec2 location = view().pointAt(pixel);
  if (!std::isfinite(location.x) || !std::isfinite(location.y)) return;
  if (phase != TouchPhase::Began) {
    follow(phase, id, location);
    return;
  }
  // A finger cannot land twice: the host lost its lifting.
  follow(TouchPhase::Cancelled, id, location);
  begin({id, phase, location, location});
}

// `follow` erases the finger before it calls the handlers, so the map shrinks on each pass.
// Starting from the front again stays valid when a handler changes the map.
void Input::cancelTouches() {
  while (!fingers_.empty()) {
    follow(TouchPhase::Cancelled, fingers_.begin()->first, fingers_.begin()->second.location);
  }
}

void Input::releaseKey(Key key) {
  if (events::isEnabled()) keys_.emit(key);
}

void Input::typeText(std::string_view utf8) {
  if (events::isEnabled()) text_.emit(utf8);
}

// A listener with a node is heard only while that node is running; one without a node needs only
// to be attached and enabled.
TouchListener* Input::listening(const TouchListener::Ticket& ticket) {
  const auto attachment = ticket.lock();
  TouchListener* listener = attachment ? *attachment : nullptr;
  const bool deaf = !listener || !listener->enabled || (listener->node_ && !listener->node_->isRunning());
  return deaf ? nullptr : listener;
}

// If the front listener claims without swallowing and the second claims and swallows, both follow
// the finger and the third is not asked.
void Input::begin(const Touch& touch) {
  if (!events::isEnabled()) return;
  Finger finger{touch.location};
  for (const auto& ticket : TouchListener::frontToBack(Director::get().scene())) {
    const TouchListener* listener = listening(ticket);
    if (!listener || !listener->onBegan) continue;
    // Copied, since the callback may destroy its listener.
    const Shared<Node> node = listener->node_;
    const bool swallows = listener->swallows;
    if (!TouchListener::Claim(listener->onBegan)(touch)) continue;
    finger.claims.push_back(ticket);
    if (swallows) break;
  }
  fingers_[touch.id] = std::move(finger);
}

void Input::follow(TouchPhase phase, int id, Vec2 location) {
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;
  if (!events::isEnabled()) {
    if (phase == TouchPhase::Moved) return;
    // With events off an end turns into a cancel, so a claimant can let go without acting on a
    // tap.
    phase = TouchPhase::Cancelled;
  }

  const Touch touch{id, phase, location, std::exchange(found->second.location, location)};
  // Copied, and the finger erased, before any handler runs: a handler may cancel touches, which
  // would leave `found` invalid.
  const auto claims = found->second.claims;
  if (phase != TouchPhase::Moved) fingers_.erase(found);

  for (const auto& ticket : claims) {
    const TouchListener* listener = listening(ticket);
    if (!listener) continue;
    const Shared<Node> node = listener->node_;
    const TouchListener::Handler handler = phase == TouchPhase::Moved   ? listener->onMoved
                                           : phase == TouchPhase::Ended ? listener->onEnded
                                                                        : listener->onCancelled;
    if (handler) handler(touch);
  }
}

}  // namespace engine

/*
 * Keeps one signal per event name in a process-wide registry. Listening creates the signal for its
 * name, announcing only looks one up, and the enabled flag stops delivery but not registration.
 */
#include "engine/core/Events.h"

#include <map>
#include <string>

#include "engine/core/Immortal.h"

namespace engine::events {
namespace {

struct Registry {
  std::map<std::string, Signal<const std::any&>, std::less<>> signals;
  bool enabled = true;
};

Registry& registry() { return immortal<Registry>(); }

}  // namespace

Subscription listen(std::string_view name, Listener listener) {
  return registry().signals[std::string(name)].connect(std::move(listener));
}

void announce(std::string_view name, const std::any& detail) {
  if (!isEnabled()) return;
  // Looking up with `find`, not `[]`, keeps a name that nobody has listened for from gaining an
  // entry.
  const auto found = registry().signals.find(name);
  if (found != registry().signals.end()) found->second.emit(detail);
}

void setEnabled(bool enabled) { registry().enabled = enabled; }
bool isEnabled() { return registry().enabled; }

}  // namespace engine::events

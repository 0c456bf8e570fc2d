// Named events that anything may announce or listen for. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "engine/core/Signal.h"

namespace engine::events {

using Listener = std::function<void(const std::any& detail)>;

Subscription listen(std::string_view name, Listener listener);
void announce(std::string_view name, const std::any& detail = {});

/// While delivery is off, named events, touches and keys are dropped.
void setEnabled(bool enabled);
bool isEnabled();

}  // namespace engine::events

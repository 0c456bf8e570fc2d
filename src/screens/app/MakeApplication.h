// The one thing that a host needs of the game.
#pragma once

#include <memory>

#include "engine/scene/Application.h"

namespace kavo {

/// For `engine::Director::start`.
std::unique_ptr<engine::Application> makeApplication();

}  // namespace kavo

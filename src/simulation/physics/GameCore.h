// A reference-counted base for objects of the simulation that need nothing else.
#pragma once

#include "engine/core/Shared.h"

namespace kavo {

class GameCore : public engine::RefCounted {};

}  // namespace kavo

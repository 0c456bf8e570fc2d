// A tournament arena of the online lobby. The service describes nothing about one.
#pragma once

#include "engine/core/Shared.h"

namespace kavo {

class ArenaMode : public engine::RefCounted {};

}  // namespace kavo

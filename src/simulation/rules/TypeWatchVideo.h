// What a rewarded video pays for.
#pragma once

namespace kavo {

enum class TypeWatchVideo { Gold = 0, Turns = 1, Replay = 2, Rollback = 3 };

}  // namespace kavo

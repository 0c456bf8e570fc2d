// Where the player may put the cue ball by hand before a shot.
#pragma once

namespace kavo {

enum class CueBallMode { Fixed = 0, BehindHeadString = 1, Anywhere = 2 };

}  // namespace kavo

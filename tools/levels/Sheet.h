// A season's layouts on one page, to look over: each table as the player sees it, with its goals marked and
// the recorded kicks drawn from where the cue ball lay.
#pragma once

#include <string>

#include "levels/LevelSource.h"

namespace kavo::levels {

/// The page as SVG.
std::string seasonSheet(const Season& season, int key);

}  // namespace kavo::levels

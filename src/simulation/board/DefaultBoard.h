// The board on which every level is played: a seven-foot table with an eight-ball rack.
#pragma once

#include "framework/core/ZrObject.h"

namespace kavo {

/// The description that `BoardModel::updateBoardInfo` reads.
engine::Shared<tarvo::ZrObject> defaultBoard();

}  // namespace kavo

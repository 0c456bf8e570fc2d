// Which side of the screen the layout is fitted to.
#pragma once

#include <cstdint>

namespace tarvo {

enum class AlignSceneMode : int32_t { Width = 0, Height = 1 };

}  // namespace tarvo

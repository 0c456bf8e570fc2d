// The typefaces of the game.
#pragma once

namespace tarvo::font {
inline constexpr char kRegular[] = "fonts/RobotoSlab-Regular.ttf";
inline constexpr char kBold[] = "fonts/RobotoSlab-Bold.ttf";
}  // namespace tarvo::font

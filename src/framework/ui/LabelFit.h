// Shortening a text until it fits its label.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Label.h"

namespace tarvo {

/// Cuts the label's text and ends it with "..." until the label is narrower than `width`. At least seven
/// characters stay.
void trim(engine::Label* label, float width);

/// Where the filler stands in for what was cut.
enum class FillerPosition { Start = 1, Middle = 2, End = 3 };

/// As much of `text` as fits on one line of the label's dimensions; all of it when the label has none. The
/// label is left as it was.
std::string getStringFromLabel(engine::Label* label, std::string_view text, std::string_view filler = "...",
                               FillerPosition position = FillerPosition::End);

}  // namespace tarvo

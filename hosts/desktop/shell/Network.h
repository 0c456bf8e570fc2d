// What the desktop knows about addresses and about its own connection.
#pragma once

#include <string_view>

namespace desktop {

/// An http or https address without blanks or control characters.
bool isWebAddress(std::string_view url);

/// Whether a web address's host can be within reach: it is this machine, or this machine is on a network.
/// Cheap enough to ask every frame. Main thread only.
bool canReach(std::string_view url);

}  // namespace desktop

// The full-screen backdrop of the title and the map.
#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

namespace kavo {

/// Adds the picture in the middle of the screen, scaled to cover all of it.
engine::Sprite* addCoverPicture(engine::Node* parent, std::string_view file);

}  // namespace kavo

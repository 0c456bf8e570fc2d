// Marks a sprite whose picture holds words, and so belongs to one language.
#pragma once

#include "engine/scene/Sprite.h"

namespace tarvo {

class SpriteLocalization : public engine::Sprite {};

}  // namespace tarvo

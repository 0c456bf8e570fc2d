// Small things that the game's screens and popups do to nodes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class NineSliceSprite;
class Sprite;
}  // namespace engine

namespace tarvo {
class Button;
}

namespace kavo {

/// Shows the frame of that name, or else the picture file. Without a sprite it does nothing.
void changeFrameImage(engine::Sprite* sprite, const std::string& name);
/// Shows the frame of that name, if there is one, at the size that the node has.
void changeFrameImage(engine::NineSliceSprite* sprite, const std::string& name);
void setBackgroupImageButton(tarvo::Button* button, const std::string& name);

/// Adds a rectangle of the colour 0xRRGGBB, with its middle at `position`.
engine::Sprite* addColorBg(engine::Node* parent, uint32_t color, int alpha, engine::Size size,
                           engine::Vec2 position);

/// Takes a language key or a ready text.
void popToast(const std::string& text);

/// Saves a picture of the screen and hands it to the shell to share.
void shareScreen();

/// Accepts a click only when over `interval` seconds have passed since the last, whose time is the node's
/// tag.
bool canClick(engine::Node* node, int interval);

}  // namespace kavo

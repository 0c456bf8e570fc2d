// The named pictures of the atlases loaded so far. Main thread only.
#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"

namespace engine::frames {

/// Adds the frames of a property list {"texture": a file beside it, "frames": {name: {"x", "y", "width",
/// "height"}}}. Loading one again costs nothing, and a name already taken keeps its frame. A bad atlas adds
/// nothing and gives false and a log line.
bool loadAtlas(std::string_view file);

void add(std::string_view name, Shared<SpriteFrame> frame);

/// Nothing, silently, when no atlas has the name.
Shared<SpriteFrame> find(std::string_view name);

/// The frame of that name, else the whole picture file of that name, else nothing.
Shared<SpriteFrame> findOrLoad(std::string_view name);

/// Forgets the frames that nothing but the cache holds; loading their atlas again brings them back.
void dropUnused();
void dropAll();

}  // namespace engine::frames

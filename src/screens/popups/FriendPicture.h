// A friend's picture in a row of a list: the default face in a brass frame until the friend's own arrives.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Shared.h"
#include "screens/map/Avatar.h"

namespace tarvo {
class ZrObject;
}

namespace kavo {

/// An avatar of `width` layout units, with its frame over it, at `position` in `parent`.
engine::Shared<Avatar> addFramedAvatar(engine::Node* parent, float width, engine::Vec2 position);

/// Shows the default face, then fetches `picture` when it names one ({"id", "version"}).
void showFriendPicture(Avatar* avatar, const tarvo::ZrObject* picture);

}  // namespace kavo

// Finds the popup of a kind that is open, wherever in the scene it was put.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace support {

/// The last of that kind below `node` that is showing and not on its way out; null when there is none.
template <class Popup>
Popup* shownPopup(engine::Node* node = engine::Director::get().scene()) {
  Popup* found = nullptr;
  for (const engine::Shared<engine::Node>& child : node->children()) {
    if (Popup* deeper = shownPopup<Popup>(child.get())) found = deeper;
    auto* popup = dynamic_cast<Popup*>(child.get());
    if (popup && popup->isShowing() && !popup->isClosing()) found = popup;
  }
  return found;
}

}  // namespace support

// A node that starts out covering the screen and is positioned by its bottom-left corner.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// It still turns and scales about its middle; `setIgnoresAnchor(false)` positions it by that too.
class Layer : public Node {
 public:
  Layer();
  static Shared<Layer> create() { return make<Layer>(); }
};

}  // namespace engine

// The root of a tree of nodes. The director runs one at a time.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Scene : public Layer {
 public:
  static Shared<Scene> create() { return make<Scene>(); }
};

}  // namespace engine

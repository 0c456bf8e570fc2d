/*
 * Takes the visible size once, when the layer is constructed.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/View.h"

namespace engine {

Layer::Layer() {
  setAnchor(anchor::kCenter);
  setIgnoresAnchor(true);
  Node::setContentSize(visibleSize());
}

}  // namespace engine

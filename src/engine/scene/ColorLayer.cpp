/*
 * Fills the node's own size with its display colour, both read at each draw, so later changes of
 * size, colour or opacity need nothing else.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color) {
  Node::setColor(color);
  Node::setOpacity(color.a);
  setFadesChildren(false);
}

Shared<ColorLayer> ColorLayer::create(Color color, Size size) {
  auto layer = create(color);
  layer->setContentSize(size);
  return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
  renderer.fillRect({{}, ownSize()}, toWorld, displayColor());
}

}  // namespace engine

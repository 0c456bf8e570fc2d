// A layer filled with its colour.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// Its children do not fade with it.
class ColorLayer : public Layer {
 public:
  /// The colour's alpha becomes the opacity.
  explicit ColorLayer(Color color);
  /// Covers the screen unless given a size.
  static Shared<ColorLayer> create(Color color) { return make<ColorLayer>(color); }
  static Shared<ColorLayer> create(Color color, Size size);

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine

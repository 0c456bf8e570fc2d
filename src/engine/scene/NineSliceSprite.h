// A sprite for frames and panels: at any size its corners keep theirs, and only the middle stretches.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// The picture is cut into thirds both ways. Give it its size with `setContentSize`, after the picture. Where
/// it is too small for two corners, they are squeezed to meet.
class NineSliceSprite : public Sprite {
 public:
  static Shared<NineSliceSprite> create() { return make<NineSliceSprite>(); }
  /// From the cached frame of that name, else from the picture file; nothing when there is neither.
  static Shared<NineSliceSprite> create(std::string_view frameOrFile);
  /// Nothing without a frame.
  static Shared<NineSliceSprite> create(Shared<SpriteFrame> frame);

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine

/*
 * Draws a frame as three by three tiles that fill the node's size. The corners keep their natural
 * size while there is room, the edges stretch along one axis and the middle along both.
 */
#include "engine/scene/NineSliceSprite.h"

#include <algorithm>

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Where the three slices along one axis begin and end.
struct Cuts {
  std::array<float, 4> texels;
  std::array<float, 4> points;
};

// For 32 texels shown naturally as 16 points and stretched to 100, a corner is 10 texels and 5
// points: the cuts are 0, 10, 22, 32 and 0, 5, 95, 100. At only 8 points, half of that limits a
// corner to 4 and the middle vanishes.
Cuts cutsAlong(float texels, float naturalPoints, float points) {
  const float corner = std::floor(texels / 3);
  const float shown = std::min(corner * naturalPoints / texels, points / 2);
  return {{0, corner, texels - corner, texels}, {0, shown, points - shown, points}};
}

}  // namespace

Shared<NineSliceSprite> NineSliceSprite::create(std::string_view frameOrFile) {
  return create(frames::findOrLoad(frameOrFile));
}

Shared<NineSliceSprite> NineSliceSprite::create(Shared<SpriteFrame> frame) {
  if (!frame) return nullptr;
  auto sprite = create();
  sprite->setSpriteFrame(std::move(frame));
  return sprite;
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& toWorld) {
  const SpriteFrame* frame = spriteFrame();
  const Size size = ownSize();
  if (!frame || size.isEmpty() || frame->size().isEmpty()) return;

  const Rect& source = frame->pixelRect();
  const Cuts across = cutsAlong(source.size.width, frame->size().width, size.width);
  const Cuts down = cutsAlong(source.size.height, frame->size().height, size.height);
  std::array<Tile, 9> tiles;
  for (size_t i = 0; i < tiles.size(); ++i) {
    const size_t x = i % 3;
    const size_t y = i / 3;
    // Texture rows run down and the node's y runs up, so in a height of 100 the top row, cut at 0
    // and 5, lies from 95 to 100.
    tiles[i] = {{source.origin + Vec2{across.texels[x], down.texels[y]},
                 {across.texels[x + 1] - across.texels[x], down.texels[y + 1] - down.texels[y]}},
                {{across.points[x], size.height - down.points[y + 1]},
                 {across.points[x + 1] - across.points[x], down.points[y + 1] - down.points[y]}}};
  }

  const Vec2 flips{isFlippedX() ? 1.f : 0.f, isFlippedY() ? 1.f : 0.f};
  // A flip across a width of 100 sends x to 100 - x, which keeps the picture inside the node.
  const Transform mirror{{1 - 2 * flips.x, 0}, {0, 1 - 2 * flips.y}, size.at(flips)};
  renderer.drawTiles(*frame->texture(), tiles, renderer.snapToPixels(toWorld) * mirror, displayColor());
}

}  // namespace engine

// What nodes draw with. It gathers a frame's drawing, drops what is out of sight, and paints it at the end.
// Lengths are points; colours have straight alpha.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Tile.h"

namespace engine {

class Painter;
class View;

enum class Blend { Cover, AddLight };

class Renderer {
 public:
  Renderer();
  ~Renderer();

  void beginFrame(const View& view);
  void endFrame();

  void drawPicture(Texture& texture, const Tile& tile, const Transform& toWorld, Color color,
                   Blend blend = Blend::Cover);
  /// The tiles are sampled as they are, with no filter for shrinking: for glyphs and stretched borders.
  void drawTiles(Texture& texture, std::span<const Tile> tiles, const Transform& toWorld, Color color);
  /// Triangles from the first point to each further pair. With a texture, `uvs` has an entry for each point.
  void drawFan(std::span<const Vec2> points, const Transform& toWorld, Color color,
               Texture* texture = nullptr, std::span<const Vec2> uvs = {});
  /// A convex mesh seen straight on. The rim of its bounding sphere is smoothed.
  void drawMesh(Mesh& mesh, Texture& texture, const Orientation& orientation, const Transform& toWorld,
                Color color);

  void fillRect(const Rect& rect, const Transform& toWorld, Color color);
  void fillCircle(Vec2 center, float radius, int segments, const Transform& toWorld, Color color);
  /// Lines are one point wide, and never thinner than a pixel.
  void drawLine(Vec2 from, Vec2 to, const Transform& toWorld, Color color);
  void drawCircle(Vec2 center, float radius, int segments, const Transform& toWorld, Color color);

  /// Until the matching pop, only what is inside both this rectangle of the world and the enclosing one
  /// shows.
  void pushScissor(const Rect& world);
  void popScissor() { pass_.scissors.pop_back(); }
  /// The scissor rectangle in force, in the world; the whole screen when there is none.
  Rect scissor() const;

  /// Shows `drawContent` only where `drawStencil` draws, whatever its colours. Stencils nest.
  void clipToStencil(const std::function<void()>& drawStencil, const std::function<void()>& drawContent);

  /// What `drawContent` draws between the origin and `size` fills a new texture, with as many pixels to a
  /// point as the screen has. Its rows run from the bottom up.
  Shared<Texture> drawToTexture(Size size, const std::function<void()>& drawContent);

  float pixelsPerPoint() const { return pass_.scale.x; }
  /// Moves a transform, by less than a pixel, so that its origin lies on a pixel's corner.
  Transform snapToPixels(const Transform& toWorld) const;

  /// Hands over the picture of the next frame that ends.
  void captureFrame(std::function<void(const Image&)> receiver);
  bool hasCapturePending() const { return !captures_.empty(); }

  /// While painting is off, frames are gathered as usual but no GL call is made.
  void setPainting(bool painting) { painting_ = painting; }
  /// Of the last frame, painted or not.
  int drawCalls() const { return drawCalls_; }

 private:
  /// The drawing bound for one target.
  struct Pass {
    Shared<Texture> target;  // none for the window
    Vec2 scale{1, 1};        // pixels per point
    DrawList list;
    std::vector<Rect> scissors;  // in pixels; the first is the whole target
    uint8_t stencilLevel = 0;
    bool isDrawingStencil = false;
    bool isCovered = false;  // something opaque has filled the target

    void start(Size points, Size pixels);
  };

  Transform pixelTransform(const Transform& toWorld) const;
  DrawState stateFor(Texture* texture, Color color) const;
  bool isInSight(const Rect& pixels, Color color) const;
  void paintFrame();

  Pass pass_;
  std::vector<Pass> texturePasses_;  // waiting for a frame that is painted
  Rect viewport_;
  std::vector<std::function<void(const Image&)>> captures_;
  std::unique_ptr<Painter> painter_;
  bool painting_ = true;
  int drawCalls_ = 0;
};

}  // namespace engine

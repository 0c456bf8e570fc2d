/*
 * Turns drawing requests into batched quads and meshes in pixel units, held until the frame ends.
 * Each drawing method scales its transform by the current pass, drops what falls outside the
 * innermost scissor, and adds to that pass's list under a state from stateFor. beginFrame opens
 * the window's pass, and drawToTexture swaps in a pass of its own while its callback runs, then
 * queues it. endFrame counts the batches and, when painting is on, hands the queued texture passes
 * and then the window to the painter. Scissor pushes and pops must balance, because each later
 * draw reads the last entry.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

using Output = DrawState::Output;

/// Below this many pixels to a texel, plain filtering skips texels and fine detail shimmers.
constexpr float kShrunkScale = 0.7f;

/// Pixels by which a picture's size may be off and still count as shown texel for pixel.
constexpr float kExactSizeTolerance = 0.25f;

/// A smaller picture keeps the smooth filter, which looks the same, so as to share its neighbours' draw call.
constexpr float kPixelsWorthACall = 100'000;

/// Halves go up even when rounding has left them a shade short, so that neighbours agree and no seam opens.
float nearestPixel(float value) { return std::floor(value + 0.51f); }
Vec2 nearestPixel(Vec2 point) { return {nearestPixel(point.x), nearestPixel(point.y)}; }

// Holds for plain scaling, mirroring and half turns, but not for a quarter turn, whose axes swap.
// The test against zero is exact, so the slightest tilt fails it.
bool isUpright(const Transform& transform) { return transform.xAxis.y == 0 && transform.yAxis.x == 0; }

// Source sizes may be negative, so their absolute values are compared. Both sides must shrink
// enough for mipmaps: 100 by 100 texels shown at 60 by 60 pixels give Shrunk, but at 60 by 80 they
// give Smooth.
Filter filterFor(const Tile& tile, const Transform& toPixels) {
  const Size texels{std::abs(tile.source.size.width), std::abs(tile.source.size.height)};
  const Size shown{toPixels.xAxis.length() * tile.place.size.width,
                   toPixels.yAxis.length() * tile.place.size.height};
  if (shown.width < texels.width * kShrunkScale && shown.height < texels.height * kShrunkScale)
    return Filter::Shrunk;
  // Size alone is not enough for Exact, since a tilted picture of its own size still falls between
  // texels.
  const bool isOwnSize = std::abs(shown.width - texels.width) < kExactSizeTolerance &&
                         std::abs(shown.height - texels.height) < kExactSizeTolerance;
  return isOwnSize && isUpright(toPixels) ? Filter::Exact : Filter::Smooth;
}

// Corners run round from the tile's origin. Texture rows count downwards while the place runs
// upwards, so the origin takes the lower edge: in a texture 256 high, a source from y 64 with
// height 32 puts 0.375 at the origin and 0.25 at the far side.
Quad quadOf(const Texture& texture, const Tile& tile, const Transform& toPixels, Color tint) {
  const Size texels = texture.pixelRect().size;
  const float left = tile.source.left() / texels.width;
  const float right = tile.source.right() / texels.width;
  const float upper = tile.source.origin.y / texels.height;
  const float lower = (tile.source.origin.y + tile.source.size.height) / texels.height;
  const Vec2 corner = toPixels.apply(tile.place.origin);
  const Vec2 across = toPixels.xAxis * tile.place.size.width;
  const Vec2 up = toPixels.yAxis * tile.place.size.height;
  return {{{corner, {left, lower}, tint},
           {corner + across, {right, lower}, tint},
           {corner + across + up, {right, upper}, tint},
           {corner + up, {left, upper}, tint}}};
}

// After a turn or a mirroring any corner may be the outermost, so all four are compared. The
// braces matter: with a list, minmax returns values and not references to temporaries.
Rect boundsOf(const Quad& quad) {
  const auto [left, right] =
      std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
  const auto [bottom, top] =
      std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
  return {{left, bottom}, {right - left, top - bottom}};
}

// Starts at angle 0 and does not repeat the first point at the end: four segments give 0, 90, 180
// and 270 degrees.
std::vector<Vec2> circlePoints(Vec2 center, float radius, int segments) {
  std::vector<Vec2> points;
  for (int i = 0; i < segments; ++i) {
    const float angle = radians(360.f * static_cast<float>(i) / static_cast<float>(segments));
    points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
  }
  return points;
}

}  // namespace

// Both are defined here because the header only declares Painter, and the unique_ptr to it needs
// the whole type.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

// For 480 by 320 points on 960 by 640 pixels the scale is 2 both ways. An empty size in points
// would divide by zero, so it gets a scale of 1. The draw list and the stencil level are left as
// they were.
void Renderer::Pass::start(Size points, Size pixels) {
  scale = points.isEmpty() ? Vec2{1, 1} : Vec2{pixels.width / points.width, pixels.height / points.height};
  scissors.assign(1, Rect{{}, pixels});
  isCovered = false;
}

// Pixels in the window's pass count from the viewport's corner, as only the viewport's size goes
// into it.
void Renderer::beginFrame(const View& view) {
  viewport_ = view.viewport();
  pass_.start(view.designSize(), viewport_.size);
  drawCalls_ = 0;
}

void Renderer::endFrame() {
  // Added to what drawToTexture has counted since beginFrame, and read before the list is cleared.
  drawCalls_ += static_cast<int>(pass_.list.batches().size());
  if (painting_) paintFrame();
  pass_.list.clear();
  // With painting off, texture passes stay queued for a later frame. One whose target is held by
  // nothing but the pass itself can never be shown, so it is dropped.
  std::erase_if(texturePasses_, [](const Pass& pass) { return pass.target->useCount() == 1; });
}

// Textures come before the window, which may show them. A nested drawToTexture queues its pass
// before the one around it, so inner textures are also ready for outer ones. The painter is made
// on the first painted frame, since it needs a GL context.
void Renderer::paintFrame() {
  if (!painter_) painter_ = std::make_unique<Painter>();
  for (const Pass& pass : std::exchange(texturePasses_, {})) painter_->paintTexture(pass.list, *pass.target);
  painter_->paintWindow(pass_.list, viewport_);

  if (captures_.empty()) return;
  const Image picture = Painter::readWindow(viewport_);
  // The queue is emptied before the calls, so a receiver may ask for another capture, which then
  // waits for the next painted frame.
  for (const auto& receiver : std::exchange(captures_, {})) receiver(picture);
}

void Renderer::captureFrame(std::function<void(const Image&)> receiver) {
  captures_.push_back(std::move(receiver));
}

void Renderer::drawPicture(Texture& texture, const Tile& tile, const Transform& toWorld, Color color,
                           Blend blend) {
  const Transform toPixels = pixelTransform(toWorld);
  // Premultiplied colour with no alpha hides nothing behind it, and so adds light in the same batch.
  const Color tint = blend == Blend::AddLight ? premultiplied(color).withAlpha(0) : premultiplied(color);
  Quad quad = quadOf(texture, tile, toPixels, tint);
  Rect area = boundsOf(quad);
  // Tested with the caller's colour and not the tint, whose alpha is 0 for added light and would
  // make the picture count as invisible.
  if (!isInSight(area, color)) return;

  const Filter filter = filterFor(tile, toPixels);
  if (filter == Filter::Exact) {
    // Between pixels it would be blurred for nothing.
    const Vec2 shift = nearestPixel(area.origin) - area.origin;
    // The whole quad moves by one shift, which keeps its size: an origin at 10.3 goes to 10. The
    // area moves along, as the batching and the coverage test below use it.
    for (Vertex& corner : quad) corner.position += shift;
    area.origin += shift;
  }

  DrawState state = stateFor(&texture, tint);
  if (filter != Filter::Exact || area.size.width * area.size.height > kPixelsWorthACall)
    state.filter = filter;
  pass_.list.quadsFor(state, area).push_back(quad);

  // One opaque picture must fill the whole target by itself, within half a pixel. A tilted one is
  // ruled out because its bounds are larger than what it paints, and one inside a stencil because
  // parts of it may be hidden.
  if (state.output == Output::Replace && isUpright(toPixels) && state.stencilLevel == 0) {
    const Size filled = area.intersection(state.scissor).size;
    const Size whole = pass_.scissors.front().size;
    pass_.isCovered |= filled.width > whole.width - 0.5f && filled.height > whole.height - 0.5f;
  }
}

// The tiles are tested and batched as one area, the union of their places, so a tile out of sight
// is still added when that union is in sight.
void Renderer::drawTiles(Texture& texture, std::span<const Tile> tiles, const Transform& toWorld,
                         Color color) {
  if (tiles.empty()) return;
  const Transform toPixels = pixelTransform(toWorld);
  Rect place = tiles[0].place;
  for (const Tile& tile : tiles) place = place.unionWith(tile.place);
  const Rect area = toPixels.bounds(place);
  if (!isInSight(area, color)) return;

  const Color tint = premultiplied(color);
  std::vector<Quad>& quads = pass_.list.quadsFor(stateFor(&texture, color), area);
  for (const Tile& tile : tiles) quads.push_back(quadOf(texture, tile, toPixels, tint));
}

void Renderer::drawFan(std::span<const Vec2> points, const Transform& toWorld, Color color, Texture* texture,
                       std::span<const Vec2> uvs) {
  const Transform toPixels = pixelTransform(toWorld);
  const Color tint = premultiplied(color);
  const DrawState state = stateFor(texture, color);
  const auto corner = [&](size_t i) {
    return Vertex{toPixels.apply(points[i]), texture ? uvs[i] : Vec2{}, tint};
  };
  // Each quad holds two triangles of the fan. Six points give corners 0, 1, 2, 3 and then 0, 3, 4,
  // 5. With five, the last quad is 0, 3, 4, 4, whose second half has no area. Fewer than three
  // points draw nothing.
  for (size_t i = 2; i < points.size(); i += 2) {
    const Quad quad{corner(0), corner(i - 1), corner(i), corner(std::min(i + 1, points.size() - 1))};
    const Rect area = boundsOf(quad);
    if (isInSight(area, color)) pass_.list.quadsFor(state, area).push_back(quad);
  }
}

void Renderer::drawMesh(Mesh& mesh, Texture& texture, const Orientation& orientation,
                        const Transform& toWorld, Color color) {
  const Transform toPixels = pixelTransform(toWorld);
  const float radius = mesh.radius() * std::max(toPixels.xAxis.length(), toPixels.yAxis.length());
  const float reach = radius + 1;  // with the smoothed rim
  const Rect area{toPixels.offset - Vec2{reach, reach}, {2 * reach, 2 * reach}};
  // The radius needs its own test, because the extra pixel of reach gives even a mesh of no size
  // an area of 2 by 2 pixels.
  if (radius <= 0 || !isInSight(area, color)) return;

  DrawState state = stateFor(&texture, color::kClear);  // the rim always blends
  state.filter = Filter::Shrunk;
  pass_.list.addMesh(state, area, {&mesh, orientation, toPixels, premultiplied(color)});
}

void Renderer::fillRect(const Rect& rect, const Transform& toWorld, Color color) {
  const Vec2 corners[] = {
      rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}};
  drawFan(corners, toWorld, color);
}

void Renderer::fillCircle(Vec2 center, float radius, int segments, const Transform& toWorld, Color color) {
  drawFan(circlePoints(center, radius, segments), toWorld, color);
}

// The ends are moved into the world first and the width is added there, so the transform's scale
// does not thicken the line. At half a pixel to a point the width becomes 2 points, which is one
// pixel; at 2 pixels to a point it stays one point.
void Renderer::drawLine(Vec2 from, Vec2 to, const Transform& toWorld, Color color) {
  const Vec2 start = toWorld.apply(from);
  const Vec2 end = toWorld.apply(to);
  const Vec2 along = (end - start).normalized();
  const Vec2 side = Vec2{-along.y, along.x} * (std::max(1.f, 1 / pixelsPerPoint()) / 2);
  const Vec2 corners[] = {start - side, end - side, end + side, start + side};
  drawFan(corners, {}, color);
}

void Renderer::drawCircle(Vec2 center, float radius, int segments, const Transform& toWorld, Color color) {
  const std::vector<Vec2> points = circlePoints(center, radius, segments);
  // The remainder joins the last point back to the first.
  for (size_t i = 0; i < points.size(); ++i)
    drawLine(points[i], points[(i + 1) % points.size()], toWorld, color);
}

// Edges are rounded, not sizes, so that rectangles which touch still do: 10.4 to 20.4 and 20.4 to
// 30.4 become 10 to 20 and 20 to 30. The intersection keeps an inner scissor from showing more
// than its outer one.
void Renderer::pushScissor(const Rect& world) {
  const Rect exact = pixelTransform({}).bounds(world);
  const Vec2 low = nearestPixel(exact.origin);
  const Vec2 high = nearestPixel(Vec2{exact.right(), exact.top()});
  pass_.scissors.push_back(pass_.scissors.back().intersection({low, {high.x - low.x, high.y - low.y}}));
}

Rect Renderer::scissor() const { return pixelTransform({}).inverse().bounds(pass_.scissors.back()); }

// At level n the shapes are recorded as RaiseStencil, the content follows at n + 1, and a last
// quad at n + 1 lowers the stencil again, so the next clip starts from the same level. That quad
// covers the scissor in force, which also bounded the shapes.
void Renderer::clipToStencil(const std::function<void()>& drawStencil,
                             const std::function<void()>& drawContent) {
  pass_.isDrawingStencil = true;
  drawStencil();
  pass_.isDrawingStencil = false;

  ++pass_.stencilLevel;
  drawContent();

  DrawState erase = stateFor(nullptr, color::kWhite);
  erase.output = Output::LowerStencil;
  const Rect all = erase.scissor;
  pass_.list.quadsFor(erase, all)
      .push_back({{{all.origin},
                   {{all.right(), all.bottom()}},
                   {{all.right(), all.top()}},
                   {{all.left(), all.top()}}}});
  --pass_.stencilLevel;
}

// Only records: the texture gets its pixels when a frame is painted. Its size uses the outer
// pass's scale, so it is made before the swap.
Shared<Texture> Renderer::drawToTexture(Size size, const std::function<void()>& drawContent) {
  const auto side = [](float pixels) {
    return static_cast<int>(std::clamp<float>(std::round(pixels), 1, Image::kLargestSide));
  };
  auto texture = make<Texture>(side(size.width * pass_.scale.x), side(size.height * pass_.scale.y));

  Pass outer = std::exchange(pass_, Pass{.target = texture});
  // The scale is worked out anew from the rounded and clamped sides, so the content still fills
  // the texture exactly.
  pass_.start(size, texture->pixelRect().size);
  drawContent();
  // Set before the texture is returned, as stateFor reads it when the texture is drawn.
  texture->setOpaque(pass_.isCovered);
  drawCalls_ += static_cast<int>(pass_.list.batches().size());
  texturePasses_.push_back(std::exchange(pass_, std::move(outer)));
  return texture;
}

// At 2 pixels to a point, an offset of 10.3 is pixel 20.6, goes to 21 and comes back as 10.5. The
// axes stay as they are.
Transform Renderer::snapToPixels(const Transform& toWorld) const {
  const Vec2 pixel = nearestPixel(pixelTransform(toWorld).offset);
  return {toWorld.xAxis, toWorld.yAxis, {pixel.x / pass_.scale.x, pixel.y / pass_.scale.y}};
}

Transform Renderer::pixelTransform(const Transform& toWorld) const {
  return Transform{{pass_.scale.x, 0}, {0, pass_.scale.y}} * toWorld;
}

// Without a texture the colour's alpha alone decides. While a stencil is drawn, its output
// overrides both kinds of painting.
DrawState Renderer::stateFor(Texture* texture, Color color) const {
  const bool isOpaque = color.a == 255 && (!texture || texture->isOpaque());
  const Output colorOutput = isOpaque ? Output::Replace : Output::Blend;
  return {.texture = texture,
          .output = pass_.isDrawingStencil ? Output::RaiseStencil : colorOutput,
          .stencilLevel = pass_.stencilLevel,
          .scissor = pass_.scissors.back()};
}

// Invisible colours still count while a stencil is drawn, as only the shape matters there. An
// empty scissor hides everything.
bool Renderer::isInSight(const Rect& pixels, Color color) const {
  const Rect& window = pass_.scissors.back();
  return (color.a > 0 || pass_.isDrawingStencil) && !pixels.size.isEmpty() && !window.size.isEmpty() &&
         pixels.intersects(window);
}

}  // namespace engine

/*
 * Checks what the renderer puts on a 200 by 100 point stage, by the colours of chosen points and
 * the number of draw calls. Nodes are placed first; a step or a picture then draws them. Sketch
 * lets a test call the renderer directly, inside a frame.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Drawing.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ScreenCapture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StencilClip.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

using namespace color;
using Rendering = Drawing;

/// Draws by a function.
struct Sketch : Node {
  explicit Sketch(std::function<void(Renderer&)> strokes) : strokes(std::move(strokes)) {}
  // The strokes get the renderer alone, so they name stage points and pass an empty transform
  // themselves.
  void draw(Renderer& renderer, const Transform&) override { strokes(renderer); }
  std::function<void(Renderer&)> strokes;
};

constexpr Rect kEverywhere{{0, 0}, {200, 100}};

TEST_F(Rendering, ClearTexelsLeaveNoFringe) {
  Image image(2, 1, Color{0, 255, 0, 0});
  image.at(0, 0) = kRed;
  stage.add(ColorLayer::create(kBlue));
  // The sprite spans 0.5 to 200.5, so pixel 100 lies midway between the red and the clear texel:
  // half red over blue, with no green from the clear one.
  Sprite* sprite = place(Sprite::create(frameOf(image)), {100.5f, 50});
  sprite->setScale(100);
  expectColors({{{20, 50}, kRed}, {{100, 50}, {128, 0, 127}}, {{180, 50}, kBlue}});

  // 51 of 255 is a fifth: red 51 and blue 204.
  sprite->setOpacity(51);
  expectColors({{{20, 50}, {51, 0, 204}}});
}

TEST_F(Rendering, BatchesAcrossTexturesOnlyWhereNothingOverlaps) {
  const auto red = frameOf(Image(10, 10, kRed));
  const auto green = frameOf(Image(10, 10, kGreen));
  // Each green covers part of its own red and no other, so all reds can go first and all greens
  // after them, in 2 calls instead of 20.
  for (float x = 10; x < 200; x += 20) {
    place(Sprite::create(red), {x, 50});
    place(Sprite::create(green), {x, 55});
  }
  // One lies left of the stage and one is fully clear, so neither costs a call.
  place(Sprite::create(frameOf(quarters(10))), {-6, 50});
  place(Sprite::create(frameOf(quarters(10))), {50, 50})->setOpacity(0);
  stage.step();
  EXPECT_EQ(stage.drawCalls(), 2);

  // This red lies over a green one and must be drawn after it, hence the third call.
  place(Sprite::create(red), {10, 60});
  expectColors({{{10, 47}, kRed}, {{10, 52}, kGreen}, {{10, 57}, kRed}, {{190, 52}, kGreen}});
  EXPECT_EQ(stage.drawCalls(), 3);
}

TEST_F(Rendering, ABatchMayOutgrowSixteenBitIndices) {
  // 20,000 squares have 80,000 corners, beyond the 65,536 that a 16-bit index can tell apart.
  stage.add(make<Sketch>([](Renderer& renderer) {
    for (float y = 0; y < 100; ++y) {
      for (float x = 0; x < 200; ++x) renderer.fillRect({{x, y}, {1, 1}}, {}, kRed);
    }
  }));
  EXPECT_EQ(std::ranges::count(stage.picture().pixels(), kRed), 200 * 100);
}

TEST_F(Rendering, FineDetailIsSharpAtFullSizeAndEvenWhenShrunk) {
  Image lines(90, 90, kBlack);
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 90; x += 2) lines.at(x, y) = kWhite;
  }
  const auto frame = frameOf(lines);
  // The left edge at 5.4 has to land on pixel 5, or each column would blur into the next.
  place(Sprite::create(frame), {50.4f, 50});
  place(Sprite::create(frame), {150, 50})->setScale(0.2f);
  constexpr Color kEven{128, 128, 128};
  expectColors({{{5, 50}, kWhite}, {{6, 50}, kBlack}, {{149, 50}, kEven}, {{150, 50}, kEven}});
}

TEST_F(Rendering, ScissorsNestAndFollowALetterboxedWindow) {
  // The stage is drawn twice as large between bars 50 pixels wide, so scissors given in points
  // must be scaled and shifted.
  stage.resize({500, 200});
  stage.add(make<Sketch>([](Renderer& renderer) {
    renderer.pushScissor({{20, 20}, {60, 60}});
    renderer.pushScissor({{50, 0}, {100, 50}});
    // x runs from 50 to the smaller of 80 and 150, y from 20 to the smaller of 80 and 50.
    EXPECT_EQ(renderer.scissor(), (Rect{{50, 20}, {30, 30}}));
    renderer.fillRect(kEverywhere, {}, kRed);
    renderer.popScissor();
    renderer.fillRect({{0, 60}, {200, 40}}, {}, kGreen);
    renderer.popScissor();
    renderer.drawLine({100, 10.5f}, {200, 10.5f}, {}, kBlue);
    renderer.drawCircle({150, 60}, 20.5f, 100, {}, kWhite);
  }));
  expectColors({{{50, 20}, kRed},
                {{79, 49}, kRed},
                {{49, 30}, kBlack},
                {{80, 30}, kBlack},
                {{30, 70}, kGreen},
                {{30, 81}, kBlack}});
  expectColors({{{150, 10}, kBlue}, {{150, 11}, kBlack}, {{170.5f, 60}, kWhite}, {{150, 60}, kBlack}});
}

TEST_F(Rendering, StencilsNestAndLeaveNothingBehind) {
  const auto disc = [](Vec2 center) {
    return StencilClip::create(
        make<Sketch>([=](Renderer& renderer) { renderer.fillCircle(center, 30, 50, {}, kWhite); }));
  };
  StencilClip* outer = stage.add(disc({50, 50}));
  outer->add(ColorLayer::create(kRed));
  outer->add(disc({80, 50}))->add(ColorLayer::create(kGreen));
  stage.add(disc({150, 50}))->add(ColorLayer::create(kBlue));
  // {95, 50} is in the inner disc but not in the outer, so it stays black. The blue disc shows
  // that clipping starts afresh beside them.
  expectColors(
      {{{30, 50}, kRed}, {{65, 50}, kGreen}, {{95, 50}, kBlack}, {{24, 76}, kBlack}, {{150, 50}, kBlue}});
}

TEST_F(Rendering, TheScreenIsCapturedToAFile) {
  place(Sprite::create(frameOf(quarters(100))), {50, 50});
  std::vector<bool> results;
  for (const char* name : {"screen.png", "no/such/folder.png"}) {
    captureScreen(name, [&](bool written, const std::string&) { results.push_back(written); });
  }
  // Both results are in after two frames, in the order of the requests.
  stage.step(2);
  EXPECT_THAT(results, testing::ElementsAre(true, false));
  const Image saved = Image::load("screen.png").value();
  EXPECT_EQ(saved.at(0, 0), kRed);
  EXPECT_EQ(saved.at(199, 99), kBlack);
}

}  // namespace
}  // namespace engine

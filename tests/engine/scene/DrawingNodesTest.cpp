/*
 * Checks nodes that show pictures, from plain sprites to meshes, by the colours at chosen points.
 * Quartered pictures, red and green above blue and white, make a turn, flip, cut or stretch
 * visible as a change of colour. Points just inside and outside an edge fix its place.
 */
#include "engine/render/Drawing.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/MeshSprite.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/StencilClip.h"

namespace engine {
namespace {

using namespace color;
using DrawingNodes = Drawing;

TEST_F(DrawingNodes, SpritesTurnFlipAndTint) {
  Sprite* sprite = place(Sprite::create(frameOf(quarters(40))), {50, 50});
  constexpr Vec2 kTopLeft{40, 60};
  expectColors({{kTopLeft, kRed}, {{60, 60}, kGreen}, {{40, 40}, kBlue}, {{29, 50}, kBlack}});
  // A quarter turn clockwise brings the bottom left, blue, to the top left.
  sprite->setRotation(90);
  expectColors({{kTopLeft, kBlue}});
  sprite->setRotation(0);
  sprite->setFlippedX(true);
  expectColors({{kTopLeft, kGreen}});
  sprite->setFlippedY(true);
  // Two flips bring the white quarter here, which takes on the tint unmixed. The failed setPicture
  // must leave it in place.
  sprite->setColor(kYellow);
  EXPECT_FALSE(sprite->setPicture("missing.png"));
  expectColors({{kTopLeft, kYellow}});
}

TEST_F(DrawingNodes, NineSliceKeepsItsCornersAndSqueezesThemWhenTooSmall) {
  Image image = quarters(30);
  for (int y = 10; y < 20; ++y) {
    for (int x = 10; x < 20; ++x) image.at(x, y) = kYellow;
  }
  NineSliceSprite* panel = place(NineSliceSprite::create(frameOf(image)), {100, 50});
  panel->setContentSize({60, 60});
  expectColors({{{70, 79}, kRed},
                {{79, 50 + 10}, kRed},
                {{83, 60}, kYellow},
                {{129, 20}, kWhite},
                {{130, 20}, kBlack}});
  // 8 points cannot hold two corners of 10, so each shrinks to 4: red from 96 to 100, green from
  // 100 to 104.
  panel->setContentSize({8, 60});
  expectColors({{{97, 75}, kRed}, {{102, 75}, kGreen}, {{95, 75}, kBlack}, {{104, 75}, kBlack}});
}

TEST_F(DrawingNodes, RadialProgressSweepsFromTwelve) {
  RadialProgress* ring = place(RadialProgress::create(frameOf(quarters(80))), {50, 50});
  expectColors({{{55, 85}, kBlack}});
  ring->run(ring->progressTo(2, 75));
  // Halfway to 75 percent is 37.5, or 135 degrees clockwise: {85, 30} at about 120 is shown, {70,
  // 15} at about 150 is not.
  stage.run(1);
  expectColors({{{88, 88}, kGreen}, {{85, 30}, kWhite}, {{70, 15}, kBlack}, {{30, 70}, kBlack}});
  ring->setReversed(true);
  expectColors({{{12, 88}, kRed}, {{70, 70}, kBlack}});
  // Counts as 100. Wrapped to 50, the reversed sweep would leave {51, 88} black.
  ring->setPercentage(150);
  expectColors({{{51, 88}, kGreen}, {{12, 12}, kBlue}});
}

TEST_F(DrawingNodes, RenderTextureKeepsASnapshotTakenInAnUnpaintedFrame) {
  struct Snapshot : RenderTexture {
    using RenderTexture::RenderTexture;
    void visit(Renderer& renderer, const Transform& parentToWorld) override {
      // Emptying content first makes this happen in one frame alone; the local pointer keeps the
      // node alive until capture returns.
      if (const Shared<Node> node = std::exchange(content, nullptr)) capture(renderer, *node);
      RenderTexture::visit(renderer, parentToWorld);
    }
    Shared<Node> content;
  };
  stage.add(ColorLayer::create(kYellow));
  Snapshot* snapshot = place(make<Snapshot>(Size{100, 80}), {150, 50});
  // The clip ends at 60 of the sprite's 80 points, so stage x 170 shows the yellow layer through
  // the unpainted part.
  snapshot->content = StencilClip::create(ColorLayer::create(kWhite, {60, 80}));
  snapshot->content->add(Sprite::create(frameOf(quarters(80))))->setPosition({40, 40});
  stage.step(2);

  expectColors({{{110, 80}, kRed}, {{110, 20}, kBlue}, {{150, 80}, kGreen}, {{170, 80}, kYellow}});
  EXPECT_FALSE(snapshot->isOutdated());
  stage.resize({400, 200});
  EXPECT_TRUE(snapshot->isOutdated());
}

TEST_F(DrawingNodes, MeshShowsTheSideTurnedToTheEyeInItsZOrder) {
  // Two faces back to back: the front shows the texture's top left, the back its bottom left.
  write("card.obj",
        "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nvt .1 .9\nvt .1 .1\nf 1/1 2/1 3/1 4/1\nf 4/2 3/2 2/2 1/2\n");
  write("card.png", quarters(16));
  MeshSprite* card = place(MeshSprite::create("card.obj", "card.png"), {50, 50});
  card->setScale(20);
  stage.add(ColorLayer::create(kWhite, {50, 50}));
  expectColors({{{65, 50}, kRed}, {{75, 50}, kBlack}, {{45, 45}, kWhite}});
  // A turn of 120 degrees about the upright axis shows the back, half as wide: 40 to 60 instead of
  // 30 to 70.
  card->setOrientation({-0.5f, 0, 0.866f, 0, 1, 0, -0.866f, 0, -0.5f});
  expectColors({{{55, 50}, kBlue}, {{65, 50}, kBlack}});
}

TEST_F(DrawingNodes, BallHasASmoothRoundRim) {
  constexpr float kMeshRadius = 3.66f;
  constexpr float kRadius = 16;
  constexpr Vec2 kCenter{50.3f, 50};
  write("white.png", Image(4, 4, kWhite));
  const auto ball = MeshSprite::create("data/Ball3.obj", "white.png");
  ASSERT_TRUE(ball);
  place(ball, kCenter)->setScale(kRadius / kMeshRadius);

  const Image picture = stage.picture();
  for (float y = 30.5f; y < 70; ++y) {
    for (float x = 30.5f; x < 70; ++x) {
      // Full from half a point inside the rim and none from half a point outside; at distance 16
      // it is 0.5, so red is near 128.
      const float coverage = std::clamp(kRadius + 0.5f - kCenter.distanceTo({x, y}), 0.f, 1.f);
      ASSERT_NEAR(support::Stage::colorIn(picture, {x, y}).r, coverage * 255, 10) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace engine

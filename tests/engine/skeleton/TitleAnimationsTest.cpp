// The title screen's animations, as baked, against the still pictures that they must end on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/files/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/engine/Stage.h"

namespace engine {
namespace {

// Compares by index, so both pictures must have the same size. A difference of 40 in each channel,
// 120 in all, is not counted yet; 41 in each is.
int countUnlikePixels(const Image& one, const Image& other) {
  constexpr int kVisibleDifference = 120;  // summed over red, green and blue
  int count = 0;
  for (size_t i = 0; i < one.pixels().size(); ++i) {
    const Color a = one.pixels()[i];
    const Color b = other.pixels()[i];
    count += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kVisibleDifference;
  }
  return count;
}

TEST(TitleAnimations, MoveAndComeToRestOnTheirStillPictures) {
  constexpr Vec2 kCentre{640, 384};
  constexpr int kHalfABall = 700;  // px; room for resampled edges and the logo's last glint
  const struct {
    std::string skeleton;
    const char* still;
    Vec2 offset;
    float scale;
  } cases[] = {{"table", "flash_table.png", {0, -12}, 1}, {"logo", "Logo_kavo.png", {-12, -24}, 0.96f}};

  support::Stage stage;
  files::addSearchPath("game.bundle/spine");
  files::addSearchPath("game.bundle/1280/public");
  for (const auto& row : cases) {
    SCOPED_TRACE(row.skeleton);
    Sprite* still = stage.add(Sprite::create(row.still));
    still->setPosition(kCentre + row.offset);
    still->setScale(row.scale);
    // The still picture is taken alone and then hidden, so that it cannot show together with the
    // animation.
    const Image expected = stage.picture();
    still->setVisible(false);

    const auto animation = SkeletonAnimation::create(row.skeleton + ".json", row.skeleton + ".atlas", 1);
    ASSERT_TRUE(animation);
    stage.add(animation)->setPosition(kCentre);
    ASSERT_TRUE(animation->play("animation", false));
    // More than 7,000 unlike pixels here prove that the animation really moves; at 2 seconds in
    // all, fewer than 700 may remain.
    stage.run(0.65);
    EXPECT_GT(countUnlikePixels(stage.picture(), expected), 10 * kHalfABall);
    stage.run(1.35);
    EXPECT_LT(countUnlikePixels(stage.picture(), expected), kHalfABall);
    // Both rows share the stage, so this must be out of sight before the next still picture is
    // taken.
    animation->setVisible(false);
  }
}

}  // namespace
}  // namespace engine

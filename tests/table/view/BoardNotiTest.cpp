// The table's notice strip: how long each message of a queue stays, and where its text and ball icons stand.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "framework/core/Scale.h"
#include "table/TableStage.h"
#include "table/view/BoardNoti.h"

namespace kavo {
namespace {

using engine::Vec2;

constexpr double kSlideSeconds = 0.15;

class BoardNotiTest : public testing::Test {
 protected:
  BoardNotiTest() { stage.add(strip); }

  /// The ball icons on the strip, left to right.
  std::vector<engine::Sprite*> icons() const {
    std::vector<engine::Sprite*> shown;
    for (const auto& child : strip->children()) {
      if (auto* icon = dynamic_cast<engine::Sprite*>(child.get())) shown.push_back(icon);
    }
    std::ranges::sort(shown, {}, [](const engine::Sprite* icon) { return icon->position().x; });
    return shown;
  }

  TableStage stage{{854, 480}};  // with layout lengths scaled
  const engine::Size size = tarvo::fScales(400, 70);
  const Vec2 hidden{engine::visibleSize().width / 2, -size.height / 2};
  const Vec2 shown{engine::visibleSize().width / 2, size.height / 2};
  engine::Shared<BoardNoti> strip = BoardNoti::create(size, hidden, shown);
};

TEST_F(BoardNotiTest, AMessageStaysTwoSecondsOrOneWhileOthersWait) {
  strip->showNotify("first", 0);
  strip->showNotify("second", 0);
  strip->showNotify("third", 0);

  // When each message came and when the strip rested in view with it.
  struct Seen {
    std::string text;
    double came = 0;
    double inView = 0;  // seconds at the show position
  };
  std::vector<Seen> seen;
  const double start = engine::clock::now();
  const double frame = engine::Director::get().frameInterval();
  ASSERT_TRUE(stage.runUntil(
      [&] {
        if (strip->isShowing() && (seen.empty() || seen.back().text != strip->getMessage()->string())) {
          seen.push_back({strip->getMessage()->string(), engine::clock::now() - start});
        }
        if (strip->isShowing() && strip->position() == shown) seen.back().inView += frame;
        return !strip->isShowing();
      },
      10));
  const double end = engine::clock::now() - start;

  // The first was alone in the queue when it came, the second had the third behind it, the third was alone.
  ASSERT_EQ(seen.size(), 3u);
  const double stays[] = {2, 1, 2};
  double came = 0;
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(seen[i].text);
    EXPECT_NEAR(seen[i].came, came, 2 * frame);
    EXPECT_NEAR(seen[i].inView, stays[i], 2 * frame);
    came += kSlideSeconds + stays[i] + kSlideSeconds;
  }
  EXPECT_NEAR(end, came, 2 * frame);
  EXPECT_EQ(strip->position(), hidden);
  EXPECT_FALSE(strip->isVisible());
}

TEST_F(BoardNotiTest, BallsFollowTheTextOnTheLeftAndGoWithTheirMessage) {
  strip->showNotify("Potted", 1u << 1 | 1u << 9);
  stage.run(0.5);
  const engine::Rect text = strip->getMessage()->boundingBox();
  EXPECT_FLOAT_EQ(text.left(), tarvo::fScale(20));
  const auto balls = icons();
  ASSERT_EQ(balls.size(), 2u);
  EXPECT_FLOAT_EQ(balls[0]->boundingBox().left(), text.right() + tarvo::fScale(10));
  EXPECT_FLOAT_EQ(balls[1]->boundingBox().left(), balls[0]->boundingBox().right() + tarvo::fScale(10));
  EXPECT_FLOAT_EQ(balls[0]->position().y, size.height / 2);

  // A message of its own is centred across the strip, with no icon left over.
  strip->showNotify("Foul", 0);
  ASSERT_TRUE(stage.runUntil([&] { return strip->getMessage()->string() == "Foul"; }, 5));
  EXPECT_THAT(icons(), testing::IsEmpty());
  EXPECT_FLOAT_EQ(strip->getMessage()->boundingBox().center().x, size.width / 2);
}

}  // namespace
}  // namespace kavo

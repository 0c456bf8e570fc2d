// The turn clock and the seat avatars, in each of their looks, on the table's backdrop at the screen sizes
// that phones have. With KAVO_SHOTS set to a folder, the pictures are saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "framework/ui/Factories.h"
#include "table/TableStage.h"
#include "table/players/AvatarInGame.h"
#include "table/players/InGameClock.h"

namespace kavo {
namespace {

using tarvo::fScale;

class SeatGallery : public testing::TestWithParam<Screen> {};

TEST_P(SeatGallery, EachLookOfTheClockAndTheSeatStandsApartAndInFull) {
  TableStage stage(GetParam().pixels);
  const engine::Size visible = engine::visibleSize();
  const auto backdrop = tarvo::addSprite(&stage.scene(), "bg_all.jpg", visible.center());
  ASSERT_TRUE(backdrop);
  backdrop->setScale(std::max(visible.width / backdrop->width(), visible.height / backdrop->height()));

  // Seconds gone of a turn of thirty: full, in the second stage, just red, and nearly out.
  const float elapsed[] = {0, 14, 22, 28.5f};
  std::vector<InGameClock*> clocks;
  for (size_t i = 0; i < std::size(elapsed); ++i) {
    InGameClock* clock = stage.add(InGameClock::create());
    ASSERT_TRUE(clock);
    clock->setPosition({visible.width * (i + 1) / 5, visible.height * 0.7f});
    clock->run(elapsed[i], 30);
    clocks.push_back(clock);
  }

  const std::function<void(AvatarInGame&)> looks[] = {
      [](AvatarInGame& seat) { seat.setBoss(false); },
      [](AvatarInGame& seat) { seat.setBoss(true); },
      [](AvatarInGame& seat) { seat.setReady(true); },
      [](AvatarInGame& seat) {
        seat.setBoss(false);
        seat.setInviteState();
      },
      [](AvatarInGame& seat) {
        seat.setBoss(false);
        seat.setSeatInState();
      },
  };
  std::vector<AvatarInGame*> seats;
  for (size_t i = 0; i < std::size(looks); ++i) {
    AvatarInGame* seat = stage.add(AvatarInGame::create());
    ASSERT_TRUE(seat);
    seat->setPosition({visible.width * (i + 1) / 6, visible.height * 0.3f});
    looks[i](*seat);
    seats.push_back(seat);
  }
  stage.run(0.8);  // the free seats half way through their pulse
  // A finger held on the first seat shows it pressed.
  stage.touchDown(seats[0]->worldBox().center());
  stage.step(10);

  std::vector<engine::Rect> boxes;
  for (const InGameClock* clock : clocks) {
    EXPECT_TRUE(clock->isVisible());
    boxes.push_back(clock->worldBox());
  }
  for (const AvatarInGame* seat : seats) {
    boxes.push_back(seat->getFrame()->worldBox().unionWith(seat->getFlag()->worldBox()));
  }
  const engine::Rect screen{{}, visible};
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(screen.unionWith(boxes[i]), screen) << i;
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
  }
  // The pictures of both sets keep the layout's sizes.
  EXPECT_NEAR(clocks[0]->width(), fScale(112), 1);
  EXPECT_NEAR(seats[0]->getFrame()->width(), fScale(96), 1);

  if (const char* folder = std::getenv("KAVO_SHOTS")) {
    EXPECT_TRUE(stage.screenshot(std::string(folder) + "/seats-" + GetParam().name + ".png"));
  }
  stage.touchUp(seats[0]->worldBox().center());
}

INSTANTIATE_TEST_SUITE_P(Screens, SeatGallery, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavo

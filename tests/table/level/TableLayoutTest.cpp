// The level screen laid out on the screens that phones have, in both languages: what it shows is saved as a
// picture to look at, and nothing that the player touches or reads lies over anything else.
#include <filesystem>

#include "framework/ui/controls/Button.h"
#include "table/level/BallRow.h"
#include "table/level/LevelHeader.h"
#include "table/level/LevelTable.h"
#include "table/view/BoardNoti.h"

namespace kavo {
namespace {

using engine::Rect;

struct Layout {
  Screen screen;
  int language;
  const char* languageName;
};

class TableLayout : public LevelTable, public testing::WithParamInterface<Layout> {
 protected:
  TableLayout() : LevelTable(GetParam().screen.pixels) {}
};

/// More than touching.
bool overlap(const Rect& a, const Rect& b) {
  const Rect common = a.intersection(b);
  return common.size.width > 0.5f && common.size.height > 0.5f;
}

bool inside(const Rect& outer, const Rect& inner) { return outer.unionWith(inner) == outer; }

std::vector<Layout> layouts() {
  std::vector<Layout> all;
  for (const Screen& screen : kScreens) {
    all.push_back({screen, GameManager::kEnglish, "English"});
    all.push_back({screen, GameManager::kVietnamese, "Vietnamese"});
  }
  return all;
}

TEST_P(TableLayout, NothingOverlapsAndTheBallsMeetThePaintedCushions) {
  manager().setLanguage(GetParam().language);
  OfflineScreen& table = open(kTwoBalls);
  aimAndStrike(kPotBallOne);  // for the notice of the potted ball
  settle(0.3);

  const Rect visible{{}, engine::visibleSize()};
  const LevelHeader& header = *table.getHeader();
  std::vector<std::pair<const char*, Rect>> parts = {
      {"back", table.getBackButton()->worldBox()},
      {"settings", table.getSettingsButton()->worldBox()},
      {"spin", table.getSpinButton()->worldBox()},
      {"rollback", table.getRollbackButton()->worldBox()},
      {"power bar", table.getForceControl()->worldBox()},
      {"turns", header.getTurnLabel()->worldBox()},
      {"add turns", header.getAddTurnButton()->worldBox()},
  };
  for (int i = 0; i < kGoalCount; ++i) parts.emplace_back("star", header.getStarButton(i)->worldBox());
  for (int i = 0; i < 9; ++i) {
    const engine::Vec2 place = table.getBallRow()->worldPoint(BallRow::getPositionBall(i));
    parts.emplace_back("ball slot", Rect{place - tarvo::fScale(20, 20), tarvo::fScales(40, 40)});
  }
  const Rect tableBox = table.getTableLeft()->worldBox().unionWith(table.getTableRight()->worldBox());

  for (size_t i = 0; i < parts.size(); ++i) {
    const auto& [name, box] = parts[i];
    EXPECT_TRUE(inside(visible, box)) << name << " leaves the screen";
    if (i < 5) {
      EXPECT_FALSE(overlap(box, tableBox)) << name << " lies on the table";
    }
    for (size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(overlap(box, parts[j].second)) << name << " and " << parts[j].first;
    }
  }

  // The cloth of the table view is the painted one: its cushions' noses stand 480 by 240 picture pixels from
  // the table's middle.
  const Rect cloth = table.getBoardView()->worldBox();
  const float pictureScale = table.getTableScale() * table.getTableLeft()->width() / 560;
  EXPECT_NEAR(cloth.size.width, 960 * pictureScale, 1);
  EXPECT_NEAR(cloth.size.height, 480 * pictureScale, 1);
  EXPECT_NEAR(cloth.center().x, tableBox.center().x, 1);
  EXPECT_NEAR(cloth.center().y, table.getTableLeft()->worldBox().center().y, 1);

  std::filesystem::create_directories(support::buildPath("shots"));
  const std::string name = std::string("table-") + GetParam().screen.name + "-" + GetParam().languageName;
  EXPECT_TRUE(stage.screenshot(support::buildPath("shots/" + name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Screens, TableLayout, testing::ValuesIn(layouts()), [](const auto& info) {
  return std::string(info.param.screen.name) + info.param.languageName;
});

}  // namespace
}  // namespace kavo

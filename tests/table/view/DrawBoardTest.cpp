// The table as the physics has it, drawn over the painted one on the screens that phones have: the two agree.
#include "table/view/DrawBoard.h"

#include <algorithm>
#include <cstdlib>

#include "table/level/LevelTable.h"

namespace kavo {
namespace {

using engine::Vec2;

constexpr engine::Color kLine{255, 0, 255};

/// Where the painting has them: picture pixels from the table's middle, x to the right and y up.
struct Painted {
  Vec2 place;
  float radius = 0;
};
/// In the table's order: along the bottom cushion from the left, then along the top.
constexpr Painted kPockets[] = {{{-495.9f, -255.9f}, 29.2f}, {{0, -268.1f}, 25.9f},
                                {{495.9f, -255.9f}, 29.2f},  {{-495.9f, 255.9f}, 29.2f},
                                {{0, 268.1f}, 25.9f},        {{495.9f, 255.9f}, 29.2f}};
/// The cushions' noses stand 480 and 240 from the middle, and end 35.4 short of a corner and 30 of the
/// middle.
constexpr float kCushionEnds[] = {30, 444.6f, 480, 204.6f};

class DrawBoardTest : public LevelTable, public testing::WithParamInterface<Screen> {
 protected:
  DrawBoardTest() : LevelTable(GetParam().pixels) {}

  /// Whether a line crosses the pixels from one point below to one above the place, or left to right.
  static bool hasLineAt(const engine::Image& picture, Vec2 place, Vec2 across) {
    return std::ranges::any_of(std::initializer_list<float>{-1.f, 0.f, 1.f}, [&](float step) {
      const engine::Color seen = support::Stage::colorIn(picture, place + across * step);
      return seen.r > 200 && seen.g < 100 && seen.b > 200;
    });
  }
};

TEST_P(DrawBoardTest, ThePhysicsCushionsAndPocketsLieOnThePaintedOnes) {
  OfflineScreen& table = open(kTwoBalls);
  BoardModel& model = table.getModel();
  BoardView& view = *table.getBoardView();
  const TableInfo& info = *model.getTableInfo();

  // Balls resting against a long cushion, a short one and the middle of a side pocket's mouth.
  const double halfWidth = info.getTableWidth() / 4;
  const double halfLength = info.getTableWidth() / 2;
  const double radius = info.getBallDiameter() / 2;
  model.setPosition(kCueBall, {halfWidth - radius, 0.45, 0});
  model.setPosition(1, {0.12, halfLength - radius, 0});
  model.setPosition(2, {-halfWidth + radius, 0, 0});
  view.updateBall(model);
  view.updateGuide(model);

  const auto board = DrawBoard::create();
  board->setContentSize(view.getContentSize());
  board->setCenter(view.getContentSize().center());
  board->setPPM(model.getPixelPerMeter());
  board->setColor(kLine);
  view.addChild(board, 100);
  stage.step();
  const engine::Image bare = stage.picture();
  board->setTableInfo(&info);
  stage.step();
  const engine::Image drawn = stage.picture();

  const engine::Rect left = table.getTableLeft()->worldBox();
  const Vec2 middle{left.right(), left.center().y};
  const float scale = table.getTableScale() * table.getTableLeft()->width() / 560;  // world points a pixel
  const auto painted = [&](Vec2 place) { return middle + place * scale; };
  const BordersType& borders = info.getBorders();
  for (int i = 0; i < kPocketCount; ++i) {
    SCOPED_TRACE(testing::Message() << "pocket " << i);
    const HoleType& pocket = borders.hole[i];
    const Vec2 centre = board->worldPoint(board->pointOf(pocket.pos));
    const Vec2 expected = painted(kPockets[i].place);
    EXPECT_NEAR(centre.x, expected.x, 1);
    EXPECT_NEAR(centre.y, expected.y, 1);
    EXPECT_NEAR(pocket.radius * model.getPixelPerMeter(), kPockets[i].radius * scale, 0.5);
    const Vec2 rim = centre + Vec2{0, static_cast<float>(pocket.radius * model.getPixelPerMeter())};
    EXPECT_TRUE(hasLineAt(drawn, rim, {0, 1}));
    EXPECT_FALSE(hasLineAt(bare, rim, {0, 1}));
  }
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(testing::Message() << "cushion " << i);
    const AdvBorderType& cushion = borders.border[i];
    for (const RealVector& end : {cushion.pnt1, cushion.pnt2}) {
      const Vec2 place = (board->worldPoint(board->pointOf(end)) - middle) / scale;
      const bool alongLong = std::abs(std::abs(place.y) - 240) < 1;
      const bool alongShort = std::abs(std::abs(place.x) - 480) < 1;
      EXPECT_TRUE(alongLong || alongShort) << place.x << ", " << place.y;
      const float run = alongLong ? std::abs(place.x) : std::abs(place.y);
      EXPECT_TRUE(std::ranges::any_of(kCushionEnds, [run](float painted) {
        return std::abs(run - painted) < 1;
      })) << run;
    }
    const Vec2 halfway =
        board->worldPoint((board->pointOf(cushion.pnt1) + board->pointOf(cushion.pnt2)) * 0.5f);
    const Vec2 across = i < 4 ? Vec2{0, 1} : Vec2{1, 0};
    EXPECT_TRUE(hasLineAt(drawn, halfway, across));
    EXPECT_FALSE(hasLineAt(bare, halfway, across));
  }

  // Nothing runs from the cushions' ends to the middle, and the bed's edges do not close the pockets' mouths.
  const std::pair<Vec2, Vec2> clear[] = {{{0, 0}, {1, 0}}, {{0, 240}, {0, 1}}, {{-480, 222}, {1, 0}}};
  for (const auto& [place, across] : clear) {
    EXPECT_FALSE(hasLineAt(drawn, painted(place), across)) << place.x << ", " << place.y;
  }

  if (const char* folder = std::getenv("KAVO_SHOTS")) {
    EXPECT_TRUE(stage.screenshot(std::string(folder) + "/physics-table-" + GetParam().name + ".png"));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, DrawBoardTest, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavo

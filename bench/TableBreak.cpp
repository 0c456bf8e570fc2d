#include "TableBreak.h"

#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/core/Format.h"
#include "framework/ui/popups/PopupManager.h"
#include "shot/BareTable.h"
#include "simulation/board/BoardStateCode.h"
#include "table/controls/ForceControl.h"

namespace bench {
namespace {

using engine::Vec2;

/// Not the first level, which teaches.
constexpr int kSeason = 1;
constexpr int kLevel = 2;

/// The first season with one level: the fifteen balls racked and the cue ball behind them, to be won by
/// clearing the table, with turns enough never to run out.
std::string season() {
  kavo::BareTable racked;
  const std::string level = tarvo::formatText(
      R"({"id":%d,"seasonId":%d,"gameId":"8pool","display":"%d","x":100,"y":100,"star":[0,0,0],)"
      R"("balls":"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15","stars":"[{\"ruleId\":7}]","state":"%s","turn":99})",
      kLevel, kSeason, kLevel, racked.board().boardState());
  return tarvo::formatText(R"({"id":%d,"unlock":0,"version":1,"levelFrom":1,"levelTo":15,"levels":[%s]})",
                           kSeason, level);
}

bool isRacked(const kavo::OfflineScreen& screen) {
  int onTable = 0;
  for (const kavo::BallType& ball : screen.getModel().getBalls()) onTable += ball.in_game ? 1 : 0;
  return onTable == kavo::kBallCount;
}

}  // namespace

TableBreak::TableBreak(bool online) : game_({.online = online, .pixels = {1280, 768}}) {
  const std::string levels = season();
  game_.putFile("Seasion1.dat", tarvo::encrypted(levels, tarvo::buildConfig().gameDataKey));
  if (game_.service()) game_.service()->putSeason(levels);
  if (!game_.start()) return;
  // The lessons are for a player on the first level, which the table screen looks at when it is made.
  game_.game().setCurrentLevel(kLevel);
  game_.game().gotoBoardScreen(kSeason, kLevel);
  ready_ = game_.runUntilShown<kavo::OfflineScreen>(5) && game_.settle() && isRacked(screen());
}

void TableBreak::breakWhenResting() {
  if (screen().isSimulating()) return;
  rack();
  strike();
  ++breaks_;
}

void TableBreak::rack() {
  tarvo::PopupManager::getInstanse()->clearPopup();
  screen().replay(/*free=*/true);
  stage().run(0.5);  // for what comes in with a new play
}

void TableBreak::strike() {
  const kavo::ForceControl& bar = *screen().getForceControl();
  const engine::Rect box = bar.worldBox();
  const bool upright = bar.getLayoutType() == kavo::LayoutType::Left;
  const Vec2 start = upright ? Vec2{box.center().x, box.top() - 2} : Vec2{box.right() - 2, box.center().y};
  const Vec2 end = upright ? Vec2{start.x, box.bottom() - 2} : Vec2{box.left() - 2, start.y};
  stage().drag(start, end, 8);
}

}  // namespace bench

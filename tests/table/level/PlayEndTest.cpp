// Every play ends in its result or on a table that can be played, whichever way the player leaves what the
// table offers, against the local service: and the gold that the table shows is the service's.
#include "engine/scene/Label.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ChargeCell.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/GameResultPopup.h"
#include "screens/popups/NotifyPopup.h"
#include "services/records/GameInfo.h"
#include "services/records/UserInfo.h"
#include "support/ui/ShownPopup.h"
#include "table/level/LevelHeader.h"
#include "table/level/LevelTable.h"

namespace kavo {
namespace {

using service::LocalService;
using support::shownPopup;

/// Where a play stands once what the player did has run its course.
enum class Outcome { Playing, Lost, OnTheMap };

// Turns an outcome into text so that a failed EXPECT_STREQ prints, for example, "lost" against
// "playing" instead of two bare enum values. A new outcome needs its case here.
const char* nameOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Playing:
      return "playing";
    case Outcome::Lost:
      return "lost";
    case Outcome::OnTheMap:
      return "on the map";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "";
}

// One fixture serves all rows of a test, so the service, the player and the table carry over from
// row to row. Whatever a row changes has to be set again before the next one starts.
class PlayEnd : public LevelTable {
 protected:
  PlayEnd() : LevelTable(support::GameStage::Options{.online = true}) {}

  LocalService& service() { return *game.service(); }
  const std::string& uid() const { return player().getUserId(); }
  const GameInfo& config() const { return *manager().getGameInfo(); }

  /// Pots ball 1 with the level's only turn, which leaves ball 2 and no turn: the turns shop opens.
  ChargePopup& outOfTurns(int64_t gold) {
    // The service and the game's own record start from the same amount, so a difference at the end
    // of a row comes from what happened during the play.
    service().setGold(uid(), gold);
    player().setGold(gold);
    open(kLastTurn);
    aimAndStrike(kPotBallOne);
    settle(1);
    ChargePopup* shop = shownPopup<ChargePopup>();
    EXPECT_NE(shop, nullptr);
    EXPECT_EQ(shop ? shop->getTypeChange() : TypeCharge::Cash, TypeCharge::Turns);
    return *shop;
  }
  void tapCard(ChargePopup& shop, int card) {
    auto* cell = dynamic_cast<ChargeCell*>(shop.getGrid()->itemAt(tarvo::IndexPath{card, 0}));
    ASSERT_NE(cell, nullptr);
    tap(*cell->getBuyButton());
    settle();
  }
  /// Answers the question that the shop asks before it spends gold.
  void answer(tarvo::Button* (NotifyPopup::*button)() const) {
    NotifyPopup* question = shownPopup<NotifyPopup>();
    ASSERT_NE(question, nullptr);
    // The button is picked through a pointer to a member function, so the rows can share this
    // helper: the left button agrees to the purchase, the right one and the close button turn it
    // down.
    tap(*(question->*button)());
  }

  /// Lets the service answer and the shell report, popups close and the overlay run ou
  void runItsCourse(double seconds) {
    // Time and service take turns in half-second slices, because a reply may start a popup or
    // timer that needs further time, which may in turn lead to another request. A call with 12
    // makes 24 rounds.
    for (double run = 0; run < seconds; run += 0.5) {
      settle(0.5);
      game.settle();
    }
  }

  // The map has to be asked about first: screen() dereferences the shown table, which is null once
  // the player has left it. Playing means only that the play has not ended, so callers check the
  // lock separately.
  Outcome outcome() {
    if (manager().shownMap()) return Outcome::OnTheMap;
    OfflineScreen& table = screen();
    if (!table.isEnded()) return Outcome::Playing;
    const GameResultPopup* result = shownPopup<GameResultPopup>();
    EXPECT_NE(result, nullptr) << "an ended play shows its result";
    return Outcome::Lost;
  }
};

// Each row opens a fresh play, spends its only turn and then leaves the shop in one way. Card 0
// sells turns for gold and card 2 gives them for a video.
TEST_F(PlayEnd, EveryWayOutOfTheTurnsShopEndsThePlayOrGivesTurns) {
  using Step = std::function<void(ChargePopup&)>;
  const struct {
    const char* way;
    int64_t gold;
    Step step;
    Outcome outcome;
    // Compared only when the outcome is Playing; the zeros in the other rows are never read.
    int turns;  // once playing
  } rows[] = {
      {"its close button", 100, [this](ChargePopup& shop) { tap(*shop.getCloseButton()); }, Outcome::Lost, 0},
      {"a touch beside it", 100,
       [this](ChargePopup&) {
         stage.tap({4, 4});
       },
       Outcome::Lost, 0},
      {"buying turns, then no", 100,
       [this](ChargePopup& shop) {
         tapCard(shop, 0);
         answer(&NotifyPopup::getRightButton);
       },
       Outcome::Lost, 0},
      {"buying turns, then closing the question", 100,
       [this](ChargePopup& shop) {
         tapCard(shop, 0);
         answer(&NotifyPopup::getCloseButton);
       },
       Outcome::Lost, 0},
      {"buying turns", 100,
       [this](ChargePopup& shop) {
         tapCard(shop, 0);
         answer(&NotifyPopup::getLeftButton);
       },
       Outcome::Playing, 5},
      {"buying turns that the service refuses", 100,
       [this](ChargePopup& shop) {
         // Set up before the purchase is confirmed, so that the refusal is already waiting when
         // the request arrives.
         service().refuse("/payment/buyTurn", 500, 1);
         tapCard(shop, 0);
         answer(&NotifyPopup::getLeftButton);
       },
       Outcome::Lost, 0},
      {"buying no turns", 100,
       [this](ChargePopup& shop) {
         // Changed while the shop is already open, after the loop has set the count to 5.
         service().changeConfig(R"({"turnNumber":0})");
         tapCard(shop, 0);
         answer(&NotifyPopup::getLeftButton);
       },
       Outcome::Lost, 0},
      {"buying turns without the gold, then no", 0,
       [this](ChargePopup& shop) {
         tapCard(shop, 0);
         answer(&NotifyPopup::getRightButton);
       },
       Outcome::Lost, 0},
      {"a video", 100, [this](ChargePopup& shop) { tapCard(shop, 2); }, Outcome::Playing, 2},
      {"a video whose reward is refused", 100,
       [this](ChargePopup& shop) {
         service().refuse("/ads/mark", 500, 1);
         tapCard(shop, 2);
       },
       Outcome::Lost, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.way);
    service().behave();
    // Undoes the zero count that an earlier row may have left.
    service().changeConfig(R"({"turnNumber":5,"videoTurn":2})");
    row.step(outOfTurns(row.gold));
    runItsCourse(12);
    EXPECT_STREQ(nameOf(outcome()), nameOf(row.outcome));
    if (row.outcome == Outcome::Playing) {
      // The pot used up the only turn, so the label shows just what was added: 0 + 5 bought, or 0
      // + 2 for the video.
      EXPECT_EQ(screen().getHeader()->getTurnLabel()->string(), std::to_string(row.turns));
      EXPECT_FALSE(isLocked());
    }
    EXPECT_EQ(player().getGold(), service().gold(uid())) << "the gold that the game holds is the service's";
    leaveTable();
  }
}

TEST_F(PlayEnd, LeavingTheResultLeavesTheTable) {
  using Leave = std::function<void(GameResultPopup&)>;
  const struct {
    const char* way;
    bool win;
    Leave leave;
  } rows[] = {
      {"a win, by the back key", true, [this](GameResultPopup&) { stage.pressKey(engine::Key::Back); }},
      {"a loss, by the back key", false, [this](GameResultPopup&) { stage.pressKey(engine::Key::Back); }},
      {"a loss, by its close button", false,
       [this](GameResultPopup& result) { tap(*result.getCloseButton()); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.way);
    // The first shot of a play costs a heart, so every row starts with the same supply.
    player().setHeart(5);
    open(row.win ? kOneBall : kLastTurn);
    if (row.win) {
      aimAndStrike(kPotBallOne);
    } else {
      // With the network up, the same shot would open the turns shop instead of the result. The
      // strike returns once the balls rest, so the network is down for the whole shot and back
      // before the result is left.
      shell.networkAvailable = false;  // out of turns offline, the play is lost at once
      aimAndStrike(kPotBallOne);
      shell.networkAvailable = true;
    }
    settle(3);
    GameResultPopup* result = shownPopup<GameResultPopup>();
    ASSERT_NE(result, nullptr);
    // Makes sure the row reached the ending it names before its way out is tried.
    EXPECT_EQ(result->isWin(), row.win);
    row.leave(*result);
    runItsCourse(2);
    EXPECT_STREQ(nameOf(outcome()), nameOf(Outcome::OnTheMap));
    leaveTable();
  }
}

}  // namespace
}  // namespace kavo

#include "table/level/OfflineScreen.h"

#include "engine/render/FrameCache.h"
#include "engine/scene/Label.h"
#include "framework/core/Scale.h"
#include "framework/core/Time.h"
#include "framework/ui/Fonts.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/GameResultPopup.h"
#include "screens/popups/NotifyPopup.h"
#include "screens/popups/VideoPopup.h"
#include "services/api/ApiRequester.h"
#include "services/records/ObjectLevel.h"
#include "services/records/UserInfo.h"
#include "support/game/ReplyTamper.h"
#include "support/ui/ShownPopup.h"
#include "table/level/BallRow.h"
#include "table/level/GoalMarkers.h"
#include "table/level/LevelHeader.h"
#include "table/level/LevelTable.h"
#include "table/view/BoardNoti.h"

namespace kavo {
namespace {

using support::shownPopup;

class LevelPlayScreen : public LevelTable {};

TEST_F(LevelPlayScreen, LoadsALevelFromItsSeasonRecord) {
  OfflineScreen& table = open(kTwoBalls);
  EXPECT_EQ(table.getGameId(), "free");
  EXPECT_EQ(table.getHeader()->getTurnLabel()->string(), "6");
  EXPECT_EQ(table.getBallNeedEatInBoards(), (std::vector<int>{1, 2}));
  EXPECT_NE(table.getBallRow()->iconOf(2), nullptr);
  EXPECT_EQ(table.getModel().getBallInBoards(), (std::vector<int>{0, 1, 2}));
  EXPECT_NEAR(table.getModel().positionOfBall(2).y, -0.6, 1e-9);
  EXPECT_FALSE(isLocked());
  EXPECT_EQ(table.getGoalMarkers().getStarPoint(), nullptr);
}

TEST_F(LevelPlayScreen, APotTakesTheHeartEarnsItsStarAndCostsATurn) {
  OfflineScreen& table = open(kTwoBalls);
  const int hearts = player().getHeart();
  aimAndStrike(kPotBallOne);
  settle(1);

  EXPECT_EQ(player().getHeart(), hearts - 1);
  EXPECT_EQ(table.getHeader()->getTurnLabel()->string(), "5");
  EXPECT_EQ(table.getBallNeedEatInBoards(), std::vector<int>{2});
  EXPECT_TRUE(table.getHeader()->isStarLit(0));
  EXPECT_EQ(table.referee().getStar()[0], 1);
  EXPECT_TRUE(table.getBoardNoti()->isShowing());
  EXPECT_FALSE(isLocked());

  // The next shot is paid for already.
  aimAndStrike(0.2f);
  EXPECT_EQ(player().getHeart(), hearts - 1);
}

TEST_F(LevelPlayScreen, ARollbackTakesTheShotBackWithItsStar) {
  OfflineScreen& table = open(kTwoBalls);
  aimAndStrike(kPotBallOne);
  settle(1);
  ASSERT_TRUE(table.getHeader()->isStarLit(0));

  tap(*table.getRollbackButton());
  settle();
  NotifyPopup* confirm = shownPopup<NotifyPopup>();
  ASSERT_NE(confirm, nullptr);
  tap(*confirm->getLeftButton());
  settle();

  EXPECT_EQ(table.getHeader()->getTurnLabel()->string(), "6");
  EXPECT_EQ(table.getBallNeedEatInBoards(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(table.getHeader()->isStarLit(0));
  EXPECT_EQ(table.referee().getStar()[0], 0);
  EXPECT_EQ(table.referee().getCountRollBack(), 1);
  EXPECT_FALSE(isLocked());

  // The star is won again only by potting again.
  aimAndStrike(kPotBallOne);
  settle(1);
  EXPECT_EQ(table.referee().getStar()[0], 1);
}

TEST_F(LevelPlayScreen, AFoulCostsItsTurns) {
  OfflineScreen& table = open(kTwoBalls);
  miss();
  EXPECT_EQ(table.getHeader()->getTurnLabel()->string(), "4");
  // Without the network there is no video to offer.
  EXPECT_EQ(shownPopup<VideoPopup>(), nullptr);
  EXPECT_FALSE(isLocked());
}

TEST_F(LevelPlayScreen, AWinGivesTheHeartBackOnceAndStaysLocked) {
  player().setHeart(3);  // below the most, so that a heart given twice would show
  OfflineScreen& table = open(kOneBall);
  aimAndStrike(kPotBallOne);
  settle(1);

  EXPECT_TRUE(table.isEnded());
  EXPECT_EQ(player().getHeart(), 3);
  EXPECT_EQ(manager().getLevelRecord()->getStar()[0], 1);
  GameResultPopup* result = shownPopup<GameResultPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->isWin());
  EXPECT_TRUE(isLocked());

  // Nothing that comes later opens it again or pays a second time.
  table.lockPlay(false);
  table.onEndGame(true);
  EXPECT_TRUE(isLocked());
  EXPECT_EQ(player().getHeart(), 3);
}

// A level that its season does not have leaves the screen with no level record, and the play before on the
// table.
TEST_F(LevelPlayScreen, AWinAfterALevelThatIsNotThereOpensNoLevel) {
  OfflineScreen& table = open(kOneBall);
  manager().setCurrentLevel(kOneBall);
  table.applyData(1, 99);
  ASSERT_EQ(manager().getLevelRecord(), nullptr);
  aimAndStrike(kPotBallOne);
  settle(1);
  EXPECT_TRUE(table.isEnded());
  EXPECT_EQ(manager().getCurrentLevel(), kOneBall);
}

TEST_F(LevelPlayScreen, ALossStoresNoStarAndOffersAReplay) {
  OfflineScreen& table = open(kLastTurn);
  miss();
  settle(1);

  EXPECT_TRUE(table.isEnded());
  EXPECT_TRUE(isLocked());
  EXPECT_EQ(manager().getLevelRecord()->getStar()[0], 0);
  GameResultPopup* result = shownPopup<GameResultPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isWin());

  ASSERT_NE(result->getPlayButton(), nullptr);
  tap(*result->getPlayButton());
  settle();
  EXPECT_FALSE(table.isEnded());
  EXPECT_EQ(table.getHeader()->getTurnLabel()->string(), "1");
  EXPECT_FALSE(isLocked());
}

TEST_F(LevelPlayScreen, TheBackKeyAsksBeforeRestartingOrLeaving) {
  OfflineScreen& table = open(kTwoBalls);
  miss();
  stage.pressKey(engine::Key::Back);
  settle();
  NotifyPopup* ask = shownPopup<NotifyPopup>();
  ASSERT_NE(ask, nullptr);
  tap(*ask->getRightButton());
  settle();
  EXPECT_EQ(table.getHeader()->getTurnLabel()->string(), "6");

  stage.pressKey(engine::Key::Back);
  settle();
  ask = shownPopup<NotifyPopup>();
  ASSERT_NE(ask, nullptr);
  tap(*ask->getLeftButton());
  EXPECT_TRUE(stage.runUntil([] { return manager().shownTable() == nullptr; }, 5));
}

TEST_F(LevelPlayScreen, AReleaseWithoutPowerTakesTheHeartAndStrikesNothing) {
  OfflineScreen& table = open(kTwoBalls);
  const int hearts = player().getHeart();
  strike(0);
  EXPECT_EQ(player().getHeart(), hearts - 1);
  EXPECT_FALSE(table.isFirstShot());
  EXPECT_EQ(table.getShotCount(), 1);
  EXPECT_FALSE(isLocked());
}

class OnlineLevel : public LevelTable {
 protected:
  OnlineLevel() : LevelTable(support::GameStage::Options{.online = true}) {}

  service::LocalService& service() { return *game.service(); }

  /// Fouls away the last turns of a play whose free rollback is spent, and takes up the offer of one more,
  /// which the player pays for with that much gold, or else with a video.
  OfflineScreen& acceptPaidRollback(int64_t gold) {
    service().setGold(player().getUserId(), gold);
    player().setGold(gold);
    player().setHeart(1);
    OfflineScreen& table = open(kOneBall);
    miss();
    VideoPopup* offer = shownPopup<VideoPopup>();
    EXPECT_NE(offer, nullptr);
    if (!offer) return table;
    tap(*offer->getVideoButton());  // the first rollback of a play is free
    settle();
    EXPECT_EQ(table.getHeader()->getTurnLabel()->string(), "2");

    miss();
    offer = shownPopup<VideoPopup>();
    EXPECT_NE(offer, nullptr);
    if (offer) tap(*offer->getVideoButton());
    return table;
  }
  /// The box that offers a video in place of the gold that the player lacks.
  void answerVideoBox(bool watch) {
    settle(3);  // longer than the offer would have lasted
    NotifyPopup* box = shownPopup<NotifyPopup>();
    ASSERT_NE(box, nullptr);
    tap(watch ? *box->getCentreButton() : *box->getCloseButton());
  }
  /// Lets the service answer, the shell report and the overlay run out.
  void runItsCourse(double seconds) {
    for (double run = 0; run < seconds; run += 0.5) {
      settle(0.5);
      game.settle();
    }
  }
};

// Each way in which the rollback's payment or video comes, or fails to, against the local service.
TEST_F(OnlineLevel, APaidRollbackIsNotLostWhileItIsOnItsWay) {
  using Arrival = std::function<void()>;
  const struct {
    const char* outcome;
    int64_t gold;
    Arrival before;
    Arrival arrives;
    bool lost;
  } rows[] = {
      {"paid", 10, [] {}, [] {}, false},
      {"refused", 10, [this] { service().refuse("/payment/rollback", 500, 1); }, [] {}, true},
      {"failed on the way", 10,
       [this] { service().misbehave("/payment/rollback", service::LocalService::Fault::ServerError, 1); },
       [this] { settle(11); }, true},
      {"video watched", 0, [] {}, [this] { answerVideoBox(true); }, false},
      {"video refused", 0, [this] { service().refuse("/ads/mark", 500, 1); },
       [this] { answerVideoBox(true); }, true},
      {"video declined", 0, [] {}, [this] { answerVideoBox(false); }, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.outcome);
    service().behave();
    row.before();
    // The service answers in its own time: a refusal may already have ended the play here.
    OfflineScreen& table = acceptPaidRollback(row.gold);
    row.arrives();
    runItsCourse(3);
    EXPECT_EQ(table.isEnded(), row.lost);
    EXPECT_FALSE(table.isRollbackPending());
    if (!row.lost) {
      EXPECT_EQ(table.getHeader()->getTurnLabel()->string(), "2");
      EXPECT_FALSE(isLocked());
    }
    EXPECT_EQ(player().getGold(), service().gold(player().getUserId()));
    leaveTable();
  }
}

TEST_F(OnlineLevel, TurnsGivenAfterTheLastOneUnlockTheTable) {
  const struct {
    const char* how;
    std::function<void(OfflineScreen&)> give;
    const char* turns;
  } rows[] = {
      {"invited friends", [](OfflineScreen& table) { table.setTurn(3); }, "3"},
      {"bought",
       [](OfflineScreen&) { ApiRequester::getInstance()->buyTurn(manager().getUserInfo()->getUserId()); },
       "5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.how);
    service().setGold(player().getUserId(), 100);
    // The last turn fouled away: the play waits on the offer of a rollback.
    OfflineScreen& table = open(kLastTurn);
    miss();
    ASSERT_NE(shownPopup<VideoPopup>(), nullptr);
    EXPECT_TRUE(isLocked());

    row.give(table);
    runItsCourse(3);  // the offer runs out, and the play goes on
    EXPECT_FALSE(table.isEnded());
    EXPECT_FALSE(isLocked());
    EXPECT_EQ(table.getHeader()->getTurnLabel()->string(), row.turns);
    leaveTable();
  }
}

// The service's reply to a purchase of turns, with the count of them made wrong: the turns paid for are the
// shop's, and none is taken away.
TEST_F(OnlineLevel, TurnsBoughtOfNoCountAreThoseTheShopOffered) {
  support::ReplyTamper tamper;
  const int offered = manager().getGameInfo()->getturnNumberOfBuy();
  ASSERT_GT(offered, 0);
  const struct {
    std::optional<std::string> turn;  // none: left out
    int added;
  } rows[] = {
      {"-5", offered},
      {"-2147483648", offered},
      {"1000000000000", offered},
      {"9223372036854775807", offered},
      {"4294967301", offered},  // 2^32 + 5, which reads 5 when cut to 32 bits
      {R"("lots")", offered},
      {"[5]", offered},
      {std::nullopt, offered},
      {"7", 7},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.turn.value_or("(left out)"));
    service().setGold(player().getUserId(), 100);
    OfflineScreen& table = open(kTwoBalls);
    const int before = std::stoi(table.getHeader()->getTurnLabel()->string());
    tamper.change(RequestKey::BuyTurn, "turn", row.turn);
    ApiRequester::getInstance()->buyTurn(player().getUserId());
    runItsCourse(1);
    ASSERT_EQ(tamper.lastChanged()["ec"].asInt(), 0);
    EXPECT_EQ(table.getHeader()->getTurnLabel()->string(), std::to_string(before + row.added));
    leaveTable();
  }
}

TEST_F(LevelPlayScreen, OutOfTurnsTheShopOffersMoreAndClosingItLosesTheLevel) {
  shell.networkAvailable = true;
  OfflineScreen& table = open(kLastTurn);
  aimAndStrike(kPotBallOne);
  settle(1);
  ChargePopup* shop = shownPopup<ChargePopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getTypeChange(), TypeCharge::Turns);
  EXPECT_FALSE(table.isEnded());
  EXPECT_EQ(shownPopup<GameResultPopup>(), nullptr);

  tap(*shop->getCloseButton());
  settle(1);
  EXPECT_TRUE(table.isEnded());
  const GameResultPopup* result = shownPopup<GameResultPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isWin());
}

TEST_F(LevelPlayScreen, TheAddTurnsButtonOpensTheTurnsShopWhoseVideoFollowsTheAdvertising) {
  OfflineScreen& table = open(kTwoBalls);
  tarvo::Button& addTurns = *table.getHeader()->getAddTurnButton();
  tap(addTurns);
  settle();
  EXPECT_EQ(shownPopup<ChargePopup>(), nullptr);  // no network, only a toast

  shell.networkAvailable = true;
  tap(addTurns);
  settle();
  ChargePopup* shop = shownPopup<ChargePopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getTypeChange(), TypeCharge::Turns);
  const auto videoCard = [shop] {
    auto* cell = dynamic_cast<ChargeCell*>(shop->getGrid()->itemAt(tarvo::IndexPath{2, 0}));
    return cell && cell->getBuyButton()->isEnabled();
  };
  for (const bool enabled : {false, true}) {
    manager().setOpenVideoEnable(false);
    // A pause after a video has just begun, so that the frame does not end it.
    manager().setTimeMarkVideo(static_cast<int64_t>(tarvo::timeInterval()));
    manager().setEnableAds(enabled);
    table.enableAds(enabled);
    stage.step();
    EXPECT_EQ(videoCard(), enabled);
  }
  tap(*shop->getCloseButton());
  settle();
  EXPECT_FALSE(shop->isShowing());
  EXPECT_FALSE(table.isEnded());
  EXPECT_FALSE(isLocked());
}

TEST_F(LevelPlayScreen, EveryGoalShowsItsMark) {
  OfflineScreen& table = open(kMarkedGoals);
  ASSERT_NE(table.getGoalMarkers().getStarPoint(), nullptr);
  EXPECT_TRUE(table.getGoalMarkers().getStarPoint()->isVisible());
  EXPECT_TRUE(table.getGoalMarkers().getTargetArea()->isVisible());
}

TEST_F(LevelPlayScreen, AShotWrittenAsTextPlaysTheSameShot) {
  OfflineScreen& table = open(kTwoBalls);
  EXPECT_FALSE(table.decryptAndRun("not a shot"));
  EXPECT_FALSE(table.isSimulating());

  const Kick shot{.power = 40, .spinX = 120, .spinY = 80, .elevation = 1500, .rotation = 2657};
  const BoardModel& board = table.getModel();
  const Strike expected = strikeOf(shot, board.getBalls().ball[kCueBall], *board.getTableInfo());
  ASSERT_TRUE(table.decryptAndRun(BaseBoard::encryptKick(shot)));
  EXPECT_TRUE(table.isSimulating());
  EXPECT_EQ(board.getBalls().ball[kCueBall].v, expected.velocity);
  EXPECT_EQ(board.getBalls().ball[kCueBall].w, expected.spin);

  RealVector place, velocity, spin;
  ASSERT_TRUE(BaseBoard::decryptKick(BaseBoard::encryptKick({0.1, -0.2, 0.3}, {1, 2, 3}, {4, 5, 6}), place,
                                     velocity, spin));
  EXPECT_EQ(std::tuple(place, velocity, spin),
            std::tuple(RealVector{0.1, -0.2, 0}, RealVector{1, 2, 3}, RealVector{4, 5, 6}));
  EXPECT_FALSE(BaseBoard::decryptKick("AAAA", place, velocity, spin));
}

TEST_F(LevelPlayScreen, AStakeIsShownKeptAndDressesTheTableOfItsLevel) {
  OfflineScreen& table = open(kTwoBalls);
  manager().updateBetLevel(tarvo::ZrObject::fromJson(R"({"3": [500, 1200]})").get());
  const auto label = engine::Label::create("", tarvo::font::kBold, 20);
  const auto coin = engine::Node::create();
  table.setBetLabel(label.get(), coin.get());
  const engine::Texture* levelThree = engine::frames::findOrLoad("table_capdo3.png")->texture();

  table.updateBet(1200);
  EXPECT_EQ(label->string(), "1,2K");
  EXPECT_EQ(coin->position().x, tarvo::fScale(930) - label->width() - 5);
  EXPECT_EQ(table.getModel().getBet(), 1200u);
  EXPECT_EQ(table.getTableLeft()->texture(), levelThree);
  EXPECT_EQ(table.getTableRight()->texture(), levelThree);

  // The same text again leaves what stands beside it alone; a stake of no level keeps the table.
  coin->setX(0);
  table.updateBet(1200);
  EXPECT_EQ(coin->position().x, 0);
  table.updateBet(7);
  EXPECT_EQ(label->string(), "7");
  EXPECT_EQ(table.getModel().getBet(), 7u);
  EXPECT_EQ(table.getTableLeft()->texture(), levelThree);
}

}  // namespace
}  // namespace kavo

// A player's books, against the local service: each purchase, reward and paid rollback, made by touch as a
// new player makes it, changes the gold, hearts and turns on screen exactly as it changes them in the
// service's database.
#include <cctype>
#include <string>

#include "engine/scene/Label.h"
#include "play/WholeGame.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/ExitgamePopup.h"
#include "screens/popups/NotifyPopup.h"
#include "screens/popups/VideoPopup.h"
#include "services/records/GameInfo.h"
#include "services/records/UserInfo.h"
#include "table/level/LevelHeader.h"

namespace kavo {
namespace {

/// Its seven turns go in three fouls of two, and `kLastCleanShot` then spends the last without a pot.
constexpr int kLevel = 4;
constexpr Kick kLastCleanShot{.power = 30, .rotation = 24000};
/// What the service's first pack of gold, "gold_50", holds.
constexpr int kFirstPackGold = 50;
/// The shop's cards: the one that pays in gold, and the turns shop's video.
constexpr int kGoldCard = 0;
constexpr int kVideoCard = 2;
/// Longer than the game rests its video offers after a reward.
constexpr double kVideoPause = 61;  // s
/// Longer than a rollback offer stays up.
constexpr double kOfferTime = 3;  // s

/// From the title's login to its play button at rest in view.
constexpr double kIntroAfterLogin = 5;  // s

/// The figure a label shows, without the separators of thousands.
long long figureOf(const engine::Label& label) {
  std::string digits;
  for (const char c : label.string()) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  }
  return digits.empty() ? -1 : std::stoll(digits);
}

class Books : public WholeGame {
 protected:
  /// As a new player does: the title logs the device in before its play button has slid into view.
  void SetUp() override {
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(stage.runUntil([this] { return game.settle() && !uid().empty(); }, 30));
    stage.run(kIntroAfterLogin);
    ASSERT_NO_FATAL_FAILURE(playFromSplash());
  }

  const GameInfo& config() const { return *manager().getGameInfo(); }
  service::LocalService& service() { return *game.service(); }
  std::string uid() const { return player().getUserId(); }
  MapScreen& map() {
    MapScreen* shown = game.shown<MapScreen>();
    if (!shown) ADD_FAILURE() << "the map is not shown";
    return *shown;
  }
  int shownTurns() { return static_cast<int>(figureOf(*table().getHeader()->getTurnLabel())); }

  void press(const tarvo::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisibleInTree() && button->isEnabled());
    tap(*button);
    settle(1);
  }
  /// Buys with the card of the shop on top, and says yes to the question that follows when there is one.
  void buyWithCard(int card) {
    ChargePopup* shop = shownPopup<ChargePopup>();
    ASSERT_NE(shop, nullptr);
    auto* cell = dynamic_cast<ChargeCell*>(shop->getGrid()->itemAt(tarvo::IndexPath{card, 0}));
    ASSERT_NE(cell, nullptr);
    ASSERT_NO_FATAL_FAILURE(press(cell->getBuyButton()));
    if (NotifyPopup* question = shownPopup<NotifyPopup>()) {
      ASSERT_NO_FATAL_FAILURE(press(question->getLeftButton()));
    }
    // The store and the video answer in later frames, and the service after them.
    settle(2);
  }
  /// Back, and yes to leaving the table; the hearts go to the service on the way.
  void leaveTheTable() {
    stage.pressKey(engine::Key::Back);
    settle();
    NotifyPopup* question = shownPopup<NotifyPopup>();
    ASSERT_NE(question, nullptr);
    ASSERT_NO_FATAL_FAILURE(press(question->getLeftButton()));
    ASSERT_TRUE(game.runUntilShown<MapScreen>(5));
    settle();
  }
  /// Back on the map, and no to leaving the game: the hearts go to the service when it has not heard of them.
  void keepTheBooks() {
    stage.pressKey(engine::Key::Back);
    settle();
    ExitgamePopup* question = shownPopup<ExitgamePopup>();
    ASSERT_NE(question, nullptr);
    ASSERT_NO_FATAL_FAILURE(press(question->getNoButton()));
  }
  /// A foul, and the offer that follows taken up: a rollback, paid for as its number says.
  void foulAndTakeItBack() {
    miss();
    VideoPopup* offer = shownPopup<VideoPopup>();
    ASSERT_NE(offer, nullptr);
    ASSERT_NO_FATAL_FAILURE(press(offer->getVideoButton()));
    settle(kOfferTime);
  }

 public:
  // The purchases and rewards, each from the map or the table where the last left the player.

  void winTheFirstLevels() {
    for (int level = 1; level < kLevel; ++level) ASSERT_NO_FATAL_FAILURE(win(level));
  }
  void buyGold() {
    ASSERT_NO_FATAL_FAILURE(press(map().getBuyGoldButton()));
    ASSERT_NO_FATAL_FAILURE(buyWithCard(kGoldCard));
  }
  void buyTurnsAtNone() {
    ASSERT_NO_FATAL_FAILURE(open(kLevel));
    for (int foul = 0; foul < 3; ++foul) {
      miss();
      settle(kOfferTime);  // the offer of a rollback runs out
    }
    ASSERT_EQ(shownTurns(), 1);
    shoot(kLastCleanShot);
    ASSERT_EQ(shownTurns(), 0);
    ASSERT_NO_FATAL_FAILURE(buyWithCard(kGoldCard));
    EXPECT_EQ(shownTurns(), config().getturnNumberOfBuy());
    EXPECT_FALSE(support::isLocked(table()));
  }
  void watchForTurns() {
    ASSERT_NO_FATAL_FAILURE(open(kLevel));
    const int turns = shownTurns();
    settle(kVideoPause);
    ASSERT_NO_FATAL_FAILURE(press(table().getHeader()->getAddTurnButton()));
    ASSERT_NO_FATAL_FAILURE(buyWithCard(kVideoCard));
    EXPECT_EQ(shownTurns(), turns + config().getVideoTurn());
  }
  void payForASecondRollback() {
    ASSERT_NO_FATAL_FAILURE(open(kLevel));
    const int turns = shownTurns();
    ASSERT_NO_FATAL_FAILURE(foulAndTakeItBack());  // the first is free
    ASSERT_NO_FATAL_FAILURE(foulAndTakeItBack());
    EXPECT_EQ(shownTurns(), turns);
  }
  void watchForAReplay() {
    ASSERT_NO_FATAL_FAILURE(open(kLevel));
    miss();
    settle(kOfferTime);
    // As if that shot had taken the player's last heart.
    player().setHeart(0);
    stage.pressKey(engine::Key::Back);
    settle();
    NotifyPopup* question = shownPopup<NotifyPopup>();
    ASSERT_NE(question, nullptr);
    ASSERT_NO_FATAL_FAILURE(press(question->getRightButton()));  // play again
    settle(kVideoPause);
    NotifyPopup* offer = shownPopup<NotifyPopup>();
    ASSERT_NE(offer, nullptr);
    ASSERT_NO_FATAL_FAILURE(press(offer->getCentreButton()));
    settle(2);
    EXPECT_EQ(shownTurns(), shipped(kLevel).turns);
    EXPECT_TRUE(table().isFirstShot());
  }
  void buyHearts() {
    ASSERT_NO_FATAL_FAILURE(press(map().getBuyHeartsButton()));
    ASSERT_NO_FATAL_FAILURE(buyWithCard(kGoldCard));
    EXPECT_EQ(figureOf(*map().getHeartsLabel()), config().getMaxHeart());
  }
  void watchForGold() {
    settle(kVideoPause);
    ASSERT_NO_FATAL_FAILURE(press(map().getVideoButton()));
    settle(2);
  }
  void watchForARollback() {
    ASSERT_NO_FATAL_FAILURE(open(kLevel));
    const int turns = shownTurns();
    ASSERT_NO_FATAL_FAILURE(foulAndTakeItBack());  // the first is free; the player has no gold for the next
    settle(kVideoPause);
    miss();
    VideoPopup* offer = shownPopup<VideoPopup>();
    ASSERT_NE(offer, nullptr);
    ASSERT_NO_FATAL_FAILURE(press(offer->getVideoButton()));
    NotifyPopup* outOfGold = shownPopup<NotifyPopup>();
    ASSERT_NE(outOfGold, nullptr);
    ASSERT_NO_FATAL_FAILURE(press(outOfGold->getCentreButton()));
    settle(2);
    EXPECT_EQ(shownTurns(), turns);
  }
};

TEST_P(Books, EveryPurchaseAndRewardShowsWhatTheServiceHolds) {
  const GameInfo& prices = config();
  const int64_t videoGold = prices.getVideoGold();
  const struct Step {
    const char* what;
    void (Books::*make)();
    int64_t goldChange;  // as the bundle's prices and rewards give it
    bool outOfGold = false;
  } steps[] = {
      // Each gives back the heart that its first shot took, after its save has gone with one fewer.
      {"the first levels won", &Books::winTheFirstLevels, 0},
      {"a pack of gold from the store", &Books::buyGold, kFirstPackGold},
      {"turns at none left", &Books::buyTurnsAtNone, -prices.getTurnPrice()},
      {"a video for turns", &Books::watchForTurns, videoGold},
      {"a paid rollback", &Books::payForASecondRollback, -OfflineScreen::getPriceRollback(2)},
      {"a video for a replay", &Books::watchForAReplay, 0},
      {"full hearts", &Books::buyHearts, -prices.getHeartPrice()},
      {"a video for gold", &Books::watchForGold, videoGold},
      {"a video for a rollback", &Books::watchForARollback, videoGold, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.outOfGold) {
      service().setGold(uid(), 0);
      player().setGold(0);
    }
    const int64_t gold = service().gold(uid());
    ASSERT_NO_FATAL_FAILURE((this->*step.make)());
    if (game.shown<OfflineScreen>()) {
      ASSERT_NO_FATAL_FAILURE(leaveTheTable());
    }
    ASSERT_NO_FATAL_FAILURE(keepTheBooks());
    EXPECT_EQ(service().gold(uid()), gold + step.goldChange);
    EXPECT_EQ(figureOf(*map().getGoldLabel()), service().gold(uid()));
    EXPECT_EQ(figureOf(*map().getHeartsLabel()), service().hearts(uid()));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, Books, testing::Values(kModes[0]));

}  // namespace
}  // namespace kavo

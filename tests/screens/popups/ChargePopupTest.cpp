// The shop, by touch, in the running game against the local service.
#include "ShopFixture.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/NotifyPopup.h"
#include "services/api/ApiRequester.h"

namespace kavo {
namespace {

// Holds one shop for the whole test, which is opened again for each case, so anything set on it
// carries over to the next. The journal gets an entry when the close step runs, and an empty
// journal shows that the shop went away by another path.
class ChargePopupTest : public ShopFixture {
 protected:
  ChargePopupTest() { shop = ChargePopup::create(); }

  void openShop(TypeCharge kind) {
    // The kind is set before the popup opens, so the cards are there for the first touch.
    shop->setTypeChange(kind);
    shop->setOnclickClose(note("closed"));
    open(shop);
  }
  ChargeCell* card(int index) { return cellAt<ChargeCell>(shop->getGrid(), index); }
  // The list counts rows, but a row may have no cell or a hidden one. Only visible cards are
  // returned, in row order, so the result can be shorter than the row count, or empty.
  std::vector<ChargeCell*> cards() {
    std::vector<ChargeCell*> shown;
    for (int i = 0; i < static_cast<int>(shop->numberRowInGridView(shop->getGrid())); ++i) {
      if (ChargeCell* cell = card(i); cell && cell->isVisible()) shown.push_back(cell);
    }
    return shown;
  }
  static engine::Shared<tarvo::ZrObject> packs(int count) {
    auto list = tarvo::ZrObject::list();
    for (int i = 0; i < count; ++i) {
      list->add(tarvo::ZrObject::map(
          {{"package", "gold_" + std::to_string(i)}, {"money", "0.99"}, {"gold", "50"}}));
    }
    return list;
  }
  // The service and the game each keep their own amount. Both are set, so that a later difference
  // comes from the purchase under test.
  void setGold(int64_t gold) {
    service().setGold(uid, gold);
    manager().getUserInfo()->setGold(gold);
  }
  std::function<void()> note(std::string entry) {
    // The entry is moved into the closure, which therefore does not depend on the argument still
    // being there when the button is pressed.
    return [this, entry = std::move(entry)] { journal.push_back(entry); };
  }

  engine::Shared<ChargePopup> shop;
  std::vector<std::string> journal;
};

TEST_F(ChargePopupTest, FewGoldPacksSitInTheMiddleAndManyScrollInsideTheFrame) {
  // The handle returned by packs() ends with this statement, so the shop has to take hold of what
  // it needs during the call.
  shop->setListPayment(packs(1).get());
  openShop(TypeCharge::Cash);
  const engine::Rect frame = shop->getContent()->worldBox();
  for (const auto& [count, clips] : {std::pair{0, false}, {3, false}, {4, true}}) {
    shop->setListPayment(packs(count).get());
    // A new list reaches the cards only with the next step of the stage.
    game.stage().step();
    EXPECT_EQ(shop->getGrid()->getClippingToBounds(), clips) << count;
    const std::vector<ChargeCell*> shown = cards();
    // Without a card there is no first or last to measure, and front() on an empty vector is not
    // allowed.
    if (count == 0) {
      EXPECT_THAT(shown, IsEmpty());
      continue;
    }
    const float left = shown.front()->worldBox().left();
    // Four cards are wider than the grid and the last one runs out of sight, so the right margin
    // is measured from the edge of the grid instead.
    const float right = clips ? shop->getGrid()->worldBox().right() : shown.back()->worldBox().right();
    // Equal margins on both sides, within 2 units, mean that the cards or the scrolling grid sit
    // in the middle.
    EXPECT_NEAR(left - frame.left(), frame.right() - right, 2) << count;
    EXPECT_EQ(shown.front()->getProductId(), "gold_0");
  }
}

TEST_F(ChargePopupTest, APackWithoutAPriceShowsAnEmptyOneAndKeepsItsOwnPackAfterANewList) {
  auto list = tarvo::ZrObject::list({tarvo::ZrObject::map({{"package", "gold_50"}, {"gold", "50"}})});
  shop->setListPayment(list.get());
  openShop(TypeCharge::Cash);
  ChargeCell* cell = card(0);
  ASSERT_NE(cell, nullptr);
  // The unit is written even when no price is given, and the missing price leaves nothing in front
  // of it.
  EXPECT_EQ(cell->getPriceLabel()->string(), " usd");
  EXPECT_EQ(cell->getAmountLabel()->string(), tarvo::translate("text_receive") + " 50");
  shop->setListPayment(nullptr);  // changes nothing
  EXPECT_EQ(shop->getPackages().size(), 1u);
  // Drops the handle of the test, so the card has to live on what it and the shop hold themselves.
  list = nullptr;
  // Malformed lists give no pack, or only their packs.
  for (const auto& [json, count] :
       {std::pair{R"({"list": 1})", 0}, {R"([1, "x", null, {"package": "p"}])", 1}}) {
    shop->setListPayment(tarvo::ZrObject::fromJson(json).get());
    EXPECT_EQ(shop->getPackages().size(), static_cast<size_t>(count)) << json;
  }
  shop->setListPayment(packs(2).get());
  // Until the next drawing the card still shows its old pack, which it keeps.
  ASSERT_NE(cell->getPack(), nullptr);
  // Although the shop now lists gold_0 and gold_1, the card still answers for the pack it
  // displays.
  EXPECT_EQ(cell->getPack()->getId(), "gold_50");
}

TEST_F(ChargePopupTest, TheCardsThatAskFriendsWaitForAConnectedAccountAndNoHeartLeft) {
  struct Case {
    TypeCharge kind;
    int hearts;
    int social;
    std::vector<bool> enabled;  // of the three cards
  };
  // The first card is enabled throughout. For Lives, one heart left or no account shuts both
  // others. For Turns, hearts do not matter, and only the second card needs the account.
  const Case cases[] = {
      {TypeCharge::Lives, 1, 1, {true, false, false}}, {TypeCharge::Lives, 0, 1, {true, true, true}},
      {TypeCharge::Lives, 0, 0, {true, false, false}}, {TypeCharge::Turns, 3, 1, {true, true, true}},
      {TypeCharge::Turns, 3, 0, {true, false, true}},
  };
  for (const Case& test : cases) {
    manager().getUserInfo()->setHeart(test.hearts);
    manager().getSetting()->set(tarvo::key::kFbEnable, test.social);
    // Keeps the video on offer in every case, so that it cannot be the reason for a disabled card.
    manager().setOpenVideoEnable(true);
    shop->setTypeChange(test.kind);
    // The shop is opened once; later cases change the kind while it is showing, and the cards have
    // to follow.
    if (!shop->isShowing()) open(shop);
    game.stage().step();
    std::vector<bool> enabled;
    for (ChargeCell* cell : cards()) enabled.push_back(cell->getBuyButton()->isEnabled());
    EXPECT_EQ(enabled, test.enabled) << static_cast<int>(test.kind) << " " << test.hearts << " "
                                     << test.social;
  }
}

TEST_F(ChargePopupTest, WithoutTheNetworkNothingCanBeBoughtAndAPressClosesTheShopWithAToast) {
  // No hearts and a connected account would enable the cards that ask friends, so the network is
  // what shuts them here.
  manager().getUserInfo()->setHeart(0);
  manager().getSetting()->set(tarvo::key::kFbEnable, 1);
  game.setNetwork(false);
  // Gives the Cash shop cards of its own; without any, front() below would have nothing to return.
  shop->setListPayment(packs(2).get());
  for (const TypeCharge kind : {TypeCharge::Cash, TypeCharge::Lives, TypeCharge::Turns}) {
    openShop(kind);
    for (ChargeCell* cell : cards()) EXPECT_FALSE(cell->getBuyButton()->isEnabled());
    // Calls the click directly, although the button is disabled: the press must close the shop and
    // leave a toast, without asking the shell for anything.
    cards().front()->getBuyButton()->performClick();
    EXPECT_FALSE(staysOpen(shop.get()));
    // Closing in this way is not the close button, so its step must not run.
    EXPECT_THAT(journal, IsEmpty());
  }
  EXPECT_NE(tarvo::PopupManager::getInstanse()->getToast(), nullptr);
  EXPECT_EQ(shellCalls(NativeAction::RequestIab), 0u);
  EXPECT_EQ(shellCalls(NativeAction::InviteFriends), 0u);
}

TEST_F(ChargePopupTest, GoldBuysFullHeartsOrTurnsOnceOnBothSides) {
  struct Case {
    TypeCharge kind;
    const char* path;
    int price;
  };
  const GameInfo& info = *manager().getGameInfo();
  for (const Case& test : {Case{TypeCharge::Lives, "/payment/buyHeart", info.getHeartPrice()},
                           Case{TypeCharge::Turns, "/payment/buyTurn", info.getTurnPrice()}}) {
    ASSERT_GT(test.price, 0);
    // The 7 left over on both sides shows that exactly the price was taken, and that each side
    // took it.
    setGold(test.price + 7);
    manager().getUserInfo()->setHeart(0);
    openShop(test.kind);
    press(card(0)->getBuyButton());
    EXPECT_FALSE(shop->isShowing());
    // A shared handle keeps the box alive while it closes, so the second tap below still has an
    // object to aim at.
    const engine::Shared<NotifyPopup> confirm = onTop<NotifyPopup>();
    ASSERT_NE(confirm, nullptr);
    // Pressing the card only asks; nothing is sent before the player agrees.
    EXPECT_EQ(asked(test.path), 0u);
    // A second tap, on the box that is already closing, buys nothing more.
    game.stage().tap(*confirm->getLeftButton());
    game.stage().tap(*confirm->getLeftButton());
    settle();
    // The gold alone could not reveal a second request, because the 7 left would not pay for one,
    // so the requests are counted too.
    EXPECT_EQ(asked(test.path), 1u) << test.path;
    EXPECT_EQ(service().gold(uid), 7);
    EXPECT_EQ(manager().getUserInfo()->getGold(), 7);
    EXPECT_FALSE(isWaiting());
    if (test.kind == TypeCharge::Lives) {
      EXPECT_EQ(manager().getUserInfo()->getHeart(), info.getMaxHeart());
    }
  }
  EXPECT_THAT(journal, IsEmpty());
}

// The question before a purchase names what the gold buys, in the player's language.
TEST_F(ChargePopupTest, TheQuestionBeforeAPurchaseNamesWhatItBuysInThePlayersLanguage) {
  struct Case {
    int language;
    TypeCharge kind;
    const char* message;  // of the shipped prices and count of turns
  };
  const Case cases[] = {
      {GameManager::kEnglish, TypeCharge::Lives, "Spend 15 gold to get a full set of hearts?"},
      {GameManager::kEnglish, TypeCharge::Turns, "Spend 5 gold to get 5 turns?"},
      {GameManager::kVietnamese, TypeCharge::Lives, "Dùng 15 vàng để mua đầy tim?"},
      {GameManager::kVietnamese, TypeCharge::Turns, "Dùng 5 vàng để mua 5 lượt?"},
  };
  // Enough for either price. With less, the card would bring up the offer of the gold shop instead
  // of the question.
  setGold(100);
  manager().getUserInfo()->setHeart(0);
  for (const Case& test : cases) {
    // The language is changed before the card is pressed, since the question takes its words when
    // it is made.
    manager().setLanguage(test.language);
    openShop(test.kind);
    press(card(0)->getBuyButton());
    const engine::Shared<NotifyPopup> confirm = onTop<NotifyPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getMessage()->string(), test.message);
    // Leaves by the button that does not buy, the left one being the one that does.
    press(confirm->getRightButton());
  }
}

TEST_F(ChargePopupTest, TooLittleGoldOffersTheGoldShopAndBuysNothing) {
  const int price = manager().getGameInfo()->getHeartPrice();
  // One short of the price, the largest amount that must still be turned away.
  setGold(price - 1);
  openShop(TypeCharge::Lives);
  press(card(0)->getBuyButton());
  EXPECT_FALSE(shop->isShowing());
  NotifyPopup* offer = onTop<NotifyPopup>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getMessage()->string(), tarvo::translate("text_msg_out_of_money"));
  press(offer->getRightButton());
  EXPECT_EQ(asked("/payment/buyHeart"), 0u);
  EXPECT_EQ(service().gold(uid), price - 1);
}

TEST_F(ChargePopupTest, APurchaseAcrossAnExpiredTokenIsMadeOnce) {
  const int price = manager().getGameInfo()->getHeartPrice();
  // Twice the price leaves enough for a second purchase, so a request that is carried out again
  // after the token is renewed would show as 0 instead of one price left. The factor is widened
  // first, so the product is computed in 64 bits.
  setGold(int64_t{price} * 2);
  manager().getUserInfo()->setHeart(0);
  openShop(TypeCharge::Lives);
  press(card(0)->getBuyButton());
  ASSERT_NE(onTop<NotifyPopup>(), nullptr);
  // Expires between the question and the answer, so that the purchase is what meets the old token.
  service().expireTokens();
  press(onTop<NotifyPopup>()->getLeftButton());
  settle();
  EXPECT_EQ(service().gold(uid), price);
  EXPECT_EQ(manager().getUserInfo()->getGold(), price);
  EXPECT_EQ(manager().getUserInfo()->getHeart(), manager().getGameInfo()->getMaxHeart());
  EXPECT_FALSE(isWaiting());
}

TEST_F(ChargePopupTest, APurchaseThatFailsLeavesTheGoldAndGivesThePlayerBackControl) {
  using Fault = service::LocalService::Fault;
  // Being static, the path can be used in the lambdas below without being captured.
  static constexpr char kPath[] = "/payment/buyTurn";
  const int price = manager().getGameInfo()->getTurnPrice();
  struct Case {
    const char* name;
    std::function<void()> fault;
  };
  const Case cases[] = {
      {"refused", [this] { service().refuse(kPath, 1); }},
      {"server error", [this] { service().misbehave(kPath, Fault::ServerError); }},
      {"sign-in page", [this] { service().misbehave(kPath, Fault::SignInPage); }},
      {"no answer, then the service dies", [this] { service().misbehave(kPath, Fault::NeverAnswer); }},
  };
  for (const Case& test : cases) {
    setGold(price);
    test.fault();
    openShop(TypeCharge::Turns);
    press(card(0)->getBuyButton());
    ASSERT_NE(onTop<NotifyPopup>(), nullptr);
    // The count runs on over all cases, so each one compares with its own start.
    const size_t before = asked(kPath);
    game.stage().tap(*onTop<NotifyPopup>()->getLeftButton());
    // The fault holds until the service has met the purchase, however slow the machine.
    ASSERT_TRUE(game.stage().waitUntil([&] { return asked(kPath) == before + 1; })) << test.name;
    // Runs past the time allowed for a reply, so that the case without an answer reaches its end
    // as well.
    game.stage().run(GameManager::kReplySeconds + 1);
    // The fault is lifted before settling, so a purchase sent again would now succeed and show in
    // the count or in the gold.
    service().behave();
    settle();
    EXPECT_EQ(asked(kPath), before + 1) << test.name;
    EXPECT_EQ(manager().getUserInfo()->getGold(), price) << test.name;
    EXPECT_EQ(service().gold(uid), price) << test.name;
    EXPECT_FALSE(isWaiting()) << test.name;
    // Asks for the base type, so a popup of whatever kind left on top would be noticed.
    EXPECT_TRUE(onTop<tarvo::BasePopup>() == nullptr) << test.name;
  }
}

TEST_F(ChargePopupTest, ANetworkLostBeforeTheConfirmationBuysNothing) {
  const int price = manager().getGameInfo()->getHeartPrice();
  setGold(price);
  manager().getUserInfo()->setHeart(0);
  openShop(TypeCharge::Lives);
  press(card(0)->getBuyButton());
  ASSERT_NE(onTop<NotifyPopup>(), nullptr);
  // The network goes while the question is on the screen, after the card had already been allowed.
  game.setNetwork(false);
  press(onTop<NotifyPopup>()->getLeftButton());
  // Back again before settling: a purchase merely put off until the network returned would now
  // reach the service and be counted.
  game.setNetwork(true);
  settle();
  EXPECT_EQ(asked("/payment/buyHeart"), 0u);
  EXPECT_EQ(service().gold(uid), price);
  EXPECT_EQ(manager().getUserInfo()->getGold(), price);
  EXPECT_EQ(manager().getUserInfo()->getHeart(), 0);
  EXPECT_FALSE(isWaiting());
  EXPECT_NE(tarvo::PopupManager::getInstanse()->getToast(), nullptr);
}

TEST_F(ChargePopupTest, EachOtherCardAsksTheShellOrTheServiceAndClosesTheShop) {
  manager().getUserInfo()->setHeart(0);
  manager().getSetting()->set(tarvo::key::kFbEnable, 1);
  manager().setOpenVideoEnable(true);
  manager().setVideoData("");
  shop->setListPayment(packs(1).get());
  struct Case {
    TypeCharge kind;
    int card;
    std::function<size_t()> asks;
  };
  // The first card of Lives and of Turns is missing here because it spends gold and has its own
  // tests. The others go to the shell or to the service, and each case names the counter that must
  // rise by one.
  const Case cases[] = {
      {TypeCharge::Cash, 0, [this] { return shellCalls(NativeAction::RequestIab); }},
      {TypeCharge::Lives, 1, [this] { return shellCalls(NativeAction::InviteFriends); }},
      {TypeCharge::Turns, 1, [this] { return shellCalls(NativeAction::InviteFriends); }},
      {TypeCharge::Lives, 2, [this] { return asked("/friend/getList"); }},
      {TypeCharge::Turns, 2, [this] { return asked("/ads/available"); }},
  };
  for (const Case& test : cases) {
    // Two cases share the count of invitations, so the rise is checked and not the total.
    const size_t before = test.asks();
    openShop(test.kind);
    game.stage().tap(*card(test.card)->getBuyButton());
    EXPECT_FALSE(staysOpen(shop.get()));
    settle();
    EXPECT_EQ(test.asks(), before + 1) << static_cast<int>(test.kind) << " " << test.card;
    // The manager keeps which shop and which card were used, after the shop itself has closed.
    EXPECT_EQ(manager().getShopKind(), test.kind);
    EXPECT_EQ(manager().getShopCell(), test.card);
    // An answer may have left a popup or the waiting sign behind, which would lie over the shop of
    // the next case.
    tarvo::PopupManager::getInstanse()->clearPopup();
    game.screen()->hideLoadding();
  }
  // The purchase request carries the id of the pack on the pressed card.
  EXPECT_EQ(game.shell().actionsOf(NativeAction::RequestIab).front().second, "gold_0");
  // Left by the last case, the video for turns, which also turned off the offer that was switched
  // on above.
  EXPECT_EQ(manager().getTypeWatchVideo(), TypeWatchVideo::Turns);
  EXPECT_FALSE(manager().getOpenVideoEnable());
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ChargePopupTest, TheCloseButtonRunsTheCloseStepAndATouchOutsideDoesNot) {
  openShop(TypeCharge::Lives);
  // A point near the corner of the screen, outside the frame of the shop.
  game.stage().tap({5, 5});
  EXPECT_FALSE(staysOpen(shop.get()));
  EXPECT_THAT(journal, IsEmpty());
  openShop(TypeCharge::Lives);
  press(shop->getCloseButton());
  EXPECT_FALSE(shop->isShowing());
  // One entry for two closings: only the button wrote it.
  EXPECT_THAT(journal, ElementsAre("closed"));
}

}  // namespace
}  // namespace kavo

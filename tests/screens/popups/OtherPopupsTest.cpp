/*
 * Shows the confirmation, the full screen popup, the ball group notice and the account merge
 * alert, and checks their layout, timing and choices. Callbacks and closings go to one journal, so
 * a test can check their order as well as their presence. A small player context stands in for the
 * application, and the account merge tests fill it with the progress to compare. A shared routine
 * shows each popup in English and Vietnamese and checks that its texts fit.
 */
#include "GalleryKit.h"
#include "framework/core/Text.h"
#include "framework/core/ZrObject.h"
#include "framework/ui/Factories.h"
#include "screens/GameArtFixture.h"
#include "screens/popups/AlertAccountPopup.h"
#include "screens/popups/ConfirmPopup.h"
#include "screens/popups/FSPopup.h"
#include "screens/popups/SplitBall.h"
#include "services/records/GameContext.h"
#include "services/records/UserInfo.h"
#include "services/storage/Setting.h"

namespace kavo {
namespace {

/// A player and the settings, which is all that these popups ask of the application.
class PlayerContext : public GameContext {
 public:
  UserInfo* getUserInfo() const override { return user.get(); }
  GameInfo* getGameInfo() const override { return nullptr; }
  Setting* getSetting() const override { return setting.get(); }
  tarvo::ZrObject* getGameData() const override { return nullptr; }
  void saveGameDataToFile() override {}
  int getCurrentLevel() const override { return 1; }
  bool isUnsaved() const override { return false; }
  void setUnsaved(bool) override {}
  void setVideoData(std::string) override {}
  void setEnableAds(bool) override {}
  int getLanguageIndex() const override { return 1; }
  // Returned by reference, so the map has to be a member that lives as long as the context.
  const std::map<int, std::vector<int>>& getBetLevels() const override { return betLevels; }
  bool isSplashShown() const override { return false; }
  void showLoadding(unsigned) override {}
  void hideLoadding() override {}
  void showToast(const std::string&) override {}
  // Ignores the delay and runs the step at once, before returning to the caller.
  void runOnScreenAfter(float, std::function<void()> step) override { step(); }

  // Public, so that a test can set the player's progress and the settings directly and read them
  // back after a tap.
  engine::Shared<UserInfo> user = engine::make<UserInfo>();
  engine::Shared<Setting> setting = engine::make<Setting>();
  std::map<int, std::vector<int>> betLevels;
};

class OtherPopupsTest : public GameArtFixture {
 protected:
  // A point outside the box of a small popup, yet still covered by the full screen one, which is
  // why a tap here closes the first kind and not the second.
  static constexpr Vec2 kCorner{30, 30};

  OtherPopupsTest() { tarvo::addSprite(&stage.scene(), "home_bg.jpg", kMiddle); }
  // Open popups are cleared here, so that none is left in the shared manager for the next test.
  ~OtherPopupsTest() override { tarvo::PopupManager::getInstanse()->clearPopup(); }

  void watchClosing(tarvo::BasePopup& popup) {
    popup.setCloseAction(
        [this](tarvo::BasePopup*, bool starting) { note(starting ? "closing" : "closed")(); });
  }
  /// In each language, the popup shown again for each: every one of `texts` is shown, and each text on the
  /// popup keeps inside its box, the nearest of `boxes` that holds it or else the popup's, and clear of the
  /// others. With KAVO_SHOTS set, a picture of each is kept.
  template <class Popup>
  void lookInBothLanguages(Popup& popup, const std::string& name, const std::function<void()>& show,
                           const std::function<std::vector<std::string>()>& texts,
                           const std::vector<const engine::Node*>& boxes = {}) {
    for (const char* language : {"en", "vi"}) {
      SCOPED_TRACE(language);
      useLanguage(language);
      // Must come before texts() is called: the ball group test switches its group in show(), and
      // its texts depend on the group just shown.
      show();
      stage.run(1.5);  // until every part of it has come in
      gallery::expectTextsShown(popup, *popup.getContent(), texts(), boxes);
      shoot(name + "-" + language);
      popup.dismiss();
      stage.run(0.5);
    }
  }
  // For titles that the popups draw in capitals.
  static std::string upper(const std::string& key) { return tarvo::upperCase(translate(key)); }
};

TEST_F(OtherPopupsTest, AConfirmationRunsTheChosenActionThenCloses) {
  const auto popup = ConfirmPopup::create("text_content_update");
  watchClosing(*popup);
  // Only the ok button is given an action here.
  popup->showButton("text_update", "button_cancel",
                    [this](tarvo::ViewControl*, tarvo::TouchType) { note("update")(); });
  // Both rounds go into one journal that is read once at the end, so it must hold five words:
  // three for ok, whose action runs before the closing starts, and two for cancel.
  for (tarvo::Button* button : {popup->getOkButton(), popup->getCancelButton()}) {
    popup->showPopup();
    stage.run(0.3);
    stage.tap(*button);
    stage.run(0.3);
  }
  // The cancel button had no action of its own.
  EXPECT_THAT(news(), ElementsAre("update", "closing", "closed", "closing", "closed"));
}

TEST_F(OtherPopupsTest, AConfirmationWithoutACancelTextHasOneButtonInTheMiddle) {
  const auto popup = ConfirmPopup::create("text_content_update");
  popup->showButton("text_ok", "");
  // The button is taken off the popup rather than hidden, though the popup still gives access to
  // it.
  EXPECT_FALSE(popup->getCancelButton()->parent());
  // Half of the content's width puts the remaining button in the middle instead of at its place in
  // the pair.
  EXPECT_EQ(popup->getOkButton()->position().x, popup->getContent()->width() / 2);
}

TEST_F(OtherPopupsTest, AConfirmationInBothLanguages) {
  const auto popup = ConfirmPopup::create("text_content_update");
  popup->showButton("text_update", "button_cancel");
  lookInBothLanguages(
      *popup, "confirm", [&] { popup->showPopup(); },
      [] {
        return std::vector{upper("text_notice"), translate("text_content_update"), translate("text_update"),
                           translate("button_cancel")};
      },
      {popup->getOkButton(), popup->getCancelButton()});
}

TEST_F(OtherPopupsTest, TheFullScreenPopupSlidesUpAndDownInAFewFrames) {
  const auto popup = FSPopup::create();
  watchClosing(*popup);
  popup->addContent(tarvo::addLabel(nullptr, "text_notice", kMiddle, {.size = 60}));
  popup->showPopup();
  engine::Node* content = popup->getContent();
  // The panel is 768 high and placed by its middle, so at y -384 its top edge just touches the
  // bottom of the screen and nothing of it shows.
  EXPECT_EQ(content->position(), (Vec2{640, -384}));
  // The slide takes between 0.1 and 0.2 s: at the first check the panel is on its way, and at the
  // second it has come to rest exactly in the middle.
  stage.run(0.1);
  EXPECT_GT(content->position().y, -384);
  EXPECT_LT(content->position().y, 384);
  stage.run(0.1);
  EXPECT_EQ(content->position(), kMiddle);
  EXPECT_EQ(content->worldBox(), (engine::Rect{{}, {1280, 768}}));

  // The panel covers the screen, so only the close button closes it.
  stage.tap(kCorner);
  stage.run(0.3);
  EXPECT_THAT(news(), testing::IsEmpty());
  stage.tap(*popup->getButtonClose());
  // The closing is noted as soon as it starts and its end only after the slide down, so the two
  // words arrive in separate steps.
  stage.run(0.1);
  EXPECT_THAT(news(), ElementsAre("closing"));
  stage.run(0.1);
  EXPECT_THAT(news(), ElementsAre("closed"));
  // The panel ends where it began, ready to slide up if the popup is shown again.
  EXPECT_EQ(content->position(), (Vec2{640, -384}));
  EXPECT_FALSE(popup->parent());
}

TEST_F(OtherPopupsTest, TheFullScreenPopupTakesANewPanelAndCloseButton) {
  const auto popup = FSPopup::create();
  // This reference keeps the first panel alive after the popup drops it, so that its parent can
  // still be asked for below.
  const Shared<engine::Node> first = popup->getBackground();
  ASSERT_TRUE(first);
  const auto panel = tarvo::addSprite(nullptr, "home_bg.jpg", kMiddle);
  popup->setBackground(panel);
  EXPECT_FALSE(first->parent());
  EXPECT_EQ(panel->parent(), popup.get());
  // The panel is a child of the popup itself, and -1 puts it behind children with the default
  // order of 0.
  EXPECT_EQ(panel->zOrder(), -1);
  // Replaces the panel a second time, to show that one given by the caller is taken off just like
  // the one the popup made for itself.
  popup->setBackground(tarvo::addSprite(nullptr, "bg_loop.png", kMiddle));
  EXPECT_FALSE(panel->parent());

  popup->setButtonCloseWithFile("setting_bt_close.png");
  popup->setBtnClosePosition({100, 668});
  popup->showPopup();
  stage.run(0.3);
  // The size is that of the new picture, which shows that the button really changed its image.
  EXPECT_EQ(popup->getButtonClose()->getBackground()->getContentSize(), (Size{74, 74}));
  // Taps the chosen point rather than the button, so the test fails if the button did not move
  // there.
  stage.tap(Vec2{100, 668});
  stage.run(0.3);
  EXPECT_FALSE(popup->parent());
}

TEST_F(OtherPopupsTest, TheFullScreenPopupInBothLanguages) {
  const auto popup = FSPopup::create();
  // The label is set to capitals, which is why upper() gives the text expected below.
  popup->addContent(
      tarvo::addLabel(nullptr, "text_notice", kMiddle,
                      {.font = tarvo::font::kBold, .size = 60, .stringCase = tarvo::StringCase::Upper}));
  lookInBothLanguages(
      *popup, "fullscreen-popup", [&] { popup->showPopup(); },
      [] { return std::vector{upper("text_notice")}; });
}

TEST_F(OtherPopupsTest, TheBallGroupNoticeShowsThatGroupInTheSamePlacesAndGoesByItself) {
  const auto popup = SplitBall::create();
  watchClosing(*popup);
  // Records where the first seven balls stand before a group is shown, as the reference for both
  // groups. The lambda is called on the spot so that the list can be const.
  const std::vector<float> places = [&] {
    std::vector<float> xs;
    xs.reserve(7);
    for (int ball = 0; ball < 7; ++ball) xs.push_back(popup->getBalls()[ball]->worldBox().center().x);
    return xs;
  }();
  // Seven balls in a row have six gaps of 113.5, so the first and the last are 681 apart.
  EXPECT_FLOAT_EQ(places[6] - places[0], 6 * 113.5f);

  // The same popup shows the stripes first and then the solids, so the balls of the earlier group
  // must be hidden again.
  for (const bool solid : {false, true}) {
    SCOPED_TRACE(solid);
    popup->showSplitBall(solid);
    stage.step();
    EXPECT_EQ(popup->getTitle()->string(),
              tarvo::upperCase(translate(solid ? "text_solid_ball" : "text_stripe_ball")));
    for (int number = 1; number <= 15; ++number) {
      const auto& ball = popup->getBalls()[number - 1];
      // Ball 8 belongs to neither group. For the others both sides must agree: ball 3 is shown
      // when solid is true, and ball 11 when it is false.
      const bool mine = number != 8 && (number < 8) == solid;
      EXPECT_EQ(ball->isVisible(), mine) << number;
      if (mine) {
        // Stripes stand where the solids do: ball 9 gives index 0, the place of ball 1, and ball
        // 15 gives index 6, the place of ball 7. Ball 8 would give 7, past the end of the list,
        // but it is never in a group.
        EXPECT_FLOAT_EQ(ball->worldBox().center().x, places[(number - 1) % 8]) << number;
      }
    }
    // The last of the seven swells after 0.6 s and settles half a second later.
    stage.run(1.2);
    // Balls are stored from index 0, so 6 is ball 7 and 14 is ball 15, the last of each group.
    EXPECT_EQ(popup->getBalls()[solid ? 6 : 14]->scale(), (Vec2{1, 1}));

    // Together with the 1.2 s above this comes to about 4.9 s, just before the notice goes by
    // itself at 5 s. The 0.2 s that follow carry it past that moment.
    stage.run(5 - 1.2 - 0.1);
    EXPECT_THAT(news(), testing::IsEmpty());
    stage.run(0.2);
    EXPECT_THAT(news(), ElementsAre("closing", "closed"));
    EXPECT_FALSE(popup->parent());
  }

  popup->showSplitBall(true);
  // A tap on the notice leaves it open; the tap in the corner closes it long before its 5 s are
  // over.
  stage.tap(kMiddle);
  stage.run(0.1);
  EXPECT_THAT(news(), testing::IsEmpty());
  stage.tap(kCorner);
  stage.run(0.1);
  EXPECT_THAT(news(), ElementsAre("closing", "closed"));
}

TEST_F(OtherPopupsTest, TheBallGroupNoticeInBothLanguages) {
  const auto popup = SplitBall::create();
  bool solid = false;
  // Each showing switches the group, so English is checked with the solids and Vietnamese with the
  // stripes.
  lookInBothLanguages(
      *popup, "ball-group", [&] { popup->showSplitBall(solid = !solid); },
      [&] { return std::vector{upper(solid ? "text_solid_ball" : "text_stripe_ball")}; });
}

// Sets up a player with 12 stars and 3500 gold against a social account with 40 stars and 1234567
// gold, so that each number shown can belong to one card only.
class AccountMergeTest : public OtherPopupsTest {
 protected:
  AccountMergeTest() {
    // The popup was created before this body runs, so it must read the player's progress in
    // applyData() or later. That is why the progress is set first.
    context.user->setStar(12);
    context.user->setGold(3500);
    // Switched on, so that a test can see whether a choice switches it off.
    context.setting->set("fbEnable", 1);
    popup->applyData(*tarvo::ZrObject::fromJson(R"({"star": 40, "gold": 1234567})"));
    popup->setOnclickSelectCurent(note("keep this device's"));
    popup->setOnclickSelectFb(note("keep the social account's"));
    watchClosing(*popup);
  }

  // Declared before the popup, so the context exists when the popup is created and outlives it.
  PlayerContext context;
  Shared<AlertAccountPopup> popup = AlertAccountPopup::create();
};

TEST_F(AccountMergeTest, EachCardShowsItsProgress) {
  EXPECT_EQ(popup->getFacebookCard()->getStarLabel()->string(), "Star: 40");
  EXPECT_EQ(popup->getFacebookCard()->getCashLabel()->string(), "Cash: 1.234.567 $");
  EXPECT_EQ(popup->getCurrentCard()->getStarLabel()->string(), "Star: 12");
  EXPECT_EQ(popup->getCurrentCard()->getCashLabel()->string(), "Cash: 3.500 $");

  // Amounts beyond what the formatter takes stay at its greatest rather than wrap round.
  const std::pair<int64_t, std::string> amounts[] = {
      {0, "Cash: 0 $"}, {(int64_t{1} << 32) + 5, "Cash: 4.294,96M $"}, {-5, "Cash: 0 $"}};
  // The greatest amount is 4294967295, the largest 32-bit unsigned number, shown in millions and
  // cut rather than rounded: 4294.967 becomes 4.294,96M. Wrapped round, 2^32 + 5 would read as 5,
  // and -5 as a huge sum instead of 0.
  for (const auto& [gold, text] : amounts) {
    popup->getCurrentCard()->applyData(0, gold);
    EXPECT_EQ(popup->getCurrentCard()->getCashLabel()->string(), text) << gold;
  }
}

TEST_F(AccountMergeTest, EachButtonMakesItsChoiceAndCloses) {
  // Each choice must be noted before "closing", so its callback runs while the popup is still
  // open. The close button makes no choice, so it leaves just the two closing words.
  const std::pair<std::function<tarvo::Button*()>, Journal> cases[] = {
      {[&] { return popup->getKeepCurrentButton(); }, {"keep this device's", "closing", "closed"}},
      {[&] { return popup->getKeepFacebookButton(); }, {"keep the social account's", "closing", "closed"}},
      {[&] { return popup->getCloseButton(); }, {"closing", "closed"}}};
  for (const auto& [button, expected] : cases) {
    popup->showPopup();
    stage.run(0.3);
    stage.tap(*button());
    stage.run(0.3);
    EXPECT_EQ(news(), expected);
    EXPECT_FALSE(popup->parent());
  }
  // The close button comes last in the list, so this is the state it leaves; the next test shows
  // that keeping the social account does not touch the setting.
  EXPECT_EQ(context.setting->getAsInt("fbEnable"), 0);
}

TEST_F(AccountMergeTest, OnlyTheCloseButtonDisconnectsTheSocialAccount) {
  popup->showPopup();
  stage.run(0.3);
  stage.tap(*popup->getKeepFacebookButton());
  stage.run(0.3);
  EXPECT_EQ(context.setting->getAsInt("fbEnable"), 1);
}

TEST_F(AccountMergeTest, InBothLanguages) {
  // Its texts are the same in both languages.
  lookInBothLanguages(
      *popup, "account-merge", [&] { popup->showPopup(); },
      [] {
        // The cards are among the boxes given with these texts, so each star and cash line must
        // keep inside its own card, and not just inside the popup.
        return std::vector<std::string>{"Overwritten data alert",
                                        "Note: The other progress will be deleted due to merge account!",
                                        "KEEP",
                                        "Star: 40",
                                        "Cash: 1.234.567 $",
                                        "Star: 12",
                                        "Cash: 3.500 $"};
      },
      {popup->getKeepCurrentButton(), popup->getKeepFacebookButton(), popup->getCurrentCard(),
       popup->getFacebookCard()});
}

}  // namespace
}  // namespace kavo

/*
 * Presses the controls of an open settings popup and compares what it shows with what the settings
 * store. The fixture fills and opens the popup before each test body. Tests that change a setting
 * directly call applyData afterwards, so that the popup reads it again. Calls to the platform are
 * counted on the shell, and the login's answer is given by hand.
 */
#include "screens/popups/SettingPopup.h"

#include "PopupFixture.h"
#include "framework/native/NativeCodes.h"
#include "screens/popups/ExitgamePopup.h"
#include "services/manager/GameManager.h"

namespace kavo {
namespace {

class SettingPopupTest : public PopupFixture {
 protected:
  SettingPopupTest() {
    popup->applyData();
    open(popup.get());
  }

  static Setting& settings() { return *manager().getSetting(); }

  // Initialised after the PopupFixture base is ready and before the constructor's body, which
  // already uses it.
  engine::Shared<SettingPopup> popup = SettingPopup::create();
};

TEST_F(SettingPopupTest, ASwitchShowsItsSettingAndEachPressFlipsBoth) {
  const std::vector<std::pair<const char*, tarvo::Button* (SettingPopup::*)() const>> switches{
      {"sound", &SettingPopup::getSoundSwitch},
      {"vibrate", &SettingPopup::getVibrateSwitch},
      {"notify", &SettingPopup::getNoticeSwitch}};
  for (const auto& [key, getSwitch] : switches) {
    SCOPED_TRACE(key);
    tarvo::Button* button = (popup.get()->*getSwitch)();
    // Starting from 1, the first tap must store 0 and select the button, and the second must bring
    // back 1. Starting from 0 runs the same path the other way, so both states are tested as a
    // start.
    for (const int stored : {1, 0}) {
      settings().set(key, stored);
      popup->applyData();
      // A selected switch shows "off".
      EXPECT_EQ(button->isSelected(), stored == 0);
      stage.tap(*button);
      EXPECT_EQ(settings().getAsInt(key), 1 - stored);
      EXPECT_EQ(button->isSelected(), stored == 1);
      stage.tap(*button);
      EXPECT_EQ(settings().getAsInt(key), stored);
      EXPECT_EQ(button->isSelected(), stored == 0);
    }
  }
  EXPECT_TRUE(staysOpen(popup.get()));
}

TEST_F(SettingPopupTest, TheAccountButtonStartsALoginThatOnlyItsAnswerShows) {
  settings().set("fbEnable", 0);
  popup->applyData();
  stage.tap(*popup->getFacebookButton());
  EXPECT_EQ(shell.actionsOf(tarvo::NativeAction::FacebookLogin).size(), 1u);
  EXPECT_EQ(popup->getFacebookLabel()->string(), "Connect");

  // Plays the login's answer. Until now the tap has sent the request but left the caption as it
  // was.
  popup->setStateFB(true);
  EXPECT_EQ(settings().getAsInt("fbEnable"), 1);
  EXPECT_EQ(popup->getFacebookLabel()->string(), "Disconnect");
  EXPECT_FALSE(popup->getFacebookButton()->isSelected());

  stage.tap(*popup->getFacebookButton());
  EXPECT_EQ(settings().getAsInt("fbEnable"), 0);
  EXPECT_EQ(popup->getFacebookLabel()->string(), "Connect");
  EXPECT_TRUE(popup->getFacebookButton()->isSelected());
  // Still one: disconnecting changes the setting at once and sends no second login.
  EXPECT_EQ(shell.actionsOf(tarvo::NativeAction::FacebookLogin).size(), 1u);
}

TEST_F(SettingPopupTest, TheLanguageAndThePlayersIdAreShown) {
  manager().getUserInfo()->setUserId("100000872345");
  settings().set("language", GameManager::kVietnamese);
  popup->applyData();
  EXPECT_EQ(popup->getLanguageLabel()->string(), "Tiếng Việt");
  EXPECT_EQ(popup->getIdLabel()->string(), "ID: 100000872345");
  settings().set("language", GameManager::kEnglish);
  popup->applyData();
  EXPECT_EQ(popup->getLanguageLabel()->string(), "English");
}

TEST_F(SettingPopupTest, LeavingTheGameAsksFirstInPlaceOfTheSettings) {
  stage.tap(*popup->getExitButton());
  EXPECT_FALSE(staysOpen(popup.get()));
  // An ASSERT, since the lines below dereference the pointer.
  ASSERT_NE(manager().getExitPopup(), nullptr);
  EXPECT_TRUE(manager().getExitPopup()->isShowing());
  EXPECT_FALSE(manager().getExitPopup()->isClosing());
}

}  // namespace
}  // namespace kavo

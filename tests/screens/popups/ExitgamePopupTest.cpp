/*
 * Drives the exit popup by touch and reads what it asks of the native shell from the actions the
 * shell has recorded. One popup serves a whole test and is opened again after it closes, so what
 * an earlier showing changed must be undone by the next. Advertising requests are decoded from
 * JSON into short strings, which lets a test compare their content and their order at once.
 */
#include "screens/popups/ExitgamePopup.h"

#include "PopupFixture.h"
#include "framework/native/NativeCodes.h"

namespace kavo {
namespace {

class ExitgamePopupTest : public PopupFixture {
 protected:
  /// What the game asked of the shell's advertising, in order: "native 1", "banner 0" and the like.
  std::vector<std::string> adverts() const {
    std::vector<std::string> seen;
    for (const auto& action : shell.actionsOf(tarvo::NativeAction::Advertising)) {
      const auto request = tarvo::ZrObject::fromJson(action.first);
      const int type = (*request)["type"].asInt();
      seen.push_back(
          std::string(type == static_cast<int>(tarvo::AdvertType::Native) ? "native " : "banner ") +
          (*request)["show"].asString());
    }
    return seen;
  }

  engine::Shared<ExitgamePopup> popup = ExitgamePopup::create();
};

TEST_F(ExitgamePopupTest, NoAndCloseOnlyCloseAndTheBannerOpensTheStore) {
  for (const auto button : {&ExitgamePopup::getNoButton, &ExitgamePopup::getCloseButton}) {
    open(popup.get());
    stage.tap(*(popup.get()->*button)());
    EXPECT_FALSE(staysOpen(popup.get()));
  }
  open(popup.get());
  stage.tap(*popup->getBanner());
  EXPECT_EQ(shell.actionsOf(tarvo::NativeAction::OpenUrl).size(), 1u);
  EXPECT_TRUE(staysOpen(popup.get()));
}

TEST_F(ExitgamePopupTest, TheShellsAdvertisementTakesTheBannersPlaceWhileItShows) {
  open(popup.get());
  EXPECT_THAT(adverts(), ElementsAre("native 1", "banner 0"));
  const auto request = tarvo::ZrObject::fromJson(shell.actionsOf(tarvo::NativeAction::Advertising)[0].first);
  const engine::Rect banner = popup->getBanner()->worldBox();
  const float screenHeight = engine::visibleSize().height;
  EXPECT_NEAR((*request)["x"].asFloat(), banner.left(), 1);
  // The request measures y down from the top of the screen and the scene measures it up from the
  // bottom: on a screen 768 high, a banner whose top is at 500 gives 268.
  EXPECT_NEAR((*request)["y"].asFloat(), screenHeight - banner.top(), 1);
  EXPECT_NEAR((*request)["width"].asFloat(), banner.size.width, 1);

  popup->hideDefaultAds();
  EXPECT_FALSE(popup->getBanner()->isVisible());
  // The hidden banner must not take the tap either, or the store would open from under the
  // advertisement.
  stage.tap(popup->getBanner()->worldBox().center());
  EXPECT_TRUE(shell.actionsOf(tarvo::NativeAction::OpenUrl).empty());

  // Drops the requests made on opening, so that the list below holds only what closing asks for.
  shell.actions.clear();
  popup->dismiss();
  stage.run(0.3);
  // Not on the map, so no banner comes back.
  EXPECT_THAT(adverts(), ElementsAre("native 0"));
  open(popup.get());
  EXPECT_TRUE(popup->getBanner()->isVisible());
}

}  // namespace
}  // namespace kavo

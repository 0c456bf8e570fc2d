// The running game against the local service, with a plain screen shown, for the popups that buy, ask friends
// and answer mail.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "framework/native/NativeCodes.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/popups/BasePopup.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/scroll/GridView.h"
#include "support/game/GameStage.h"
#include "support/game/ProbeScreen.h"
#include "support/ui/ShownPopup.h"

namespace kavo {

using support::shownPopup;
using tarvo::NativeAction;
using testing::ElementsAre;
using testing::IsEmpty;

class ShopFixture : public testing::Test {
 protected:
  explicit ShopFixture(engine::Size pixels = {1280, 768}) : game({.online = true, .pixels = pixels}) {
    EXPECT_TRUE(game.start());
    // The splash logs the device in.
    EXPECT_TRUE(game.stage().runUntil(
        [this] { return game.settle() && !game.game().getUserInfo()->getUserId().empty(); }, 30));
    EXPECT_TRUE(game.settle());
    screen = support::ProbeScreen::show();
    game.setNetwork(true);
    uid = game.game().getUserInfo()->getUserId();
  }

  service::LocalService& service() { return *game.service(); }
  GameManager& manager() { return game.game(); }

  /// Shows the popup and lets its animation end.
  void open(const engine::Shared<tarvo::BasePopup>& popup) {
    tarvo::PopupManager::getInstanse()->showPopup(popup);
    game.stage().run(0.5);
  }
  /// Whether the popup is still on the screen once a closing has had time to end.
  bool staysOpen(const tarvo::BasePopup* popup) {
    game.stage().run(0.5);
    return popup->parent() != nullptr;
  }
  /// Taps the button, lets the service answer and the popups settle.
  void press(tarvo::Button* button) {
    ASSERT_NE(button, nullptr);
    game.stage().tap(*button);
    settle();
  }
  void settle() {
    EXPECT_TRUE(game.settle());
    game.stage().run(0.5);
  }
  template <class Popup>
  Popup* onTop() {
    return dynamic_cast<Popup*>(tarvo::PopupManager::getInstanse()->onTop());
  }
  /// The row's cell in view.
  template <class Cell>
  Cell* cellAt(tarvo::GridView* grid, int row) {
    return dynamic_cast<Cell*>(grid->itemAt(tarvo::IndexPath{row, 0}));
  }
  size_t asked(const std::string& path) { return service().history(path).size(); }
  size_t shellCalls(tarvo::NativeAction action) { return game.shell().actionsOf(action).size(); }

  /// Whether the screen that is shown now still keeps the player waiting under its loading overlay. A reply
  /// may have moved the game on from the probe, as the friends' progress that follows a new token does.
  bool isWaiting() { return game.screen() && game.screen()->isLoadding(); }

  support::GameStage game;
  /// Kept here too, as the game lets go of it once another screen has come in.
  engine::Shared<support::ProbeScreen> screen;
  std::string uid;
};

}  // namespace kavo

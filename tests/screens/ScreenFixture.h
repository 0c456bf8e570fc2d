// The whole game on the stage, started as a host starts it, with a shell that the test answers for.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/popups/ToastMessage.h"
#include "screens/app/BaseScreen.h"
#include "screens/app/MakeApplication.h"
#include "services/manager/GameManager.h"
#include "support/engine/RecordingShell.h"
#include "support/engine/Stage.h"

namespace kavo {

class ScreenFixture : public testing::Test {
 protected:
  /// The transition between two screens: a fade to black and back.
  static constexpr double kFade = 0.24;

  explicit ScreenFixture(engine::Size pixels = {1280, 768}) : stage(pixels) {}

  /// Starts the game and waits until its first screen has come in.
  void startGame() {
    ASSERT_TRUE(engine::Director::get().start(makeApplication()));
    ASSERT_TRUE(stage.runUntil(
        [] { return manager().currentScreen() && manager().currentScreen()->isRunning(); }, 2));
    firstScreenAt = engine::clock::now();
    ASSERT_TRUE(stage.runUntil([] { return manager().currentScreen()->isUpdating(); }, 1));
  }

  template <class Screen>
  static Screen* shown() {
    return dynamic_cast<Screen*>(manager().currentScreen());
  }
  /// Waits until that screen has come in and takes touches.
  template <class Screen>
  Screen* waitFor(double seconds = 3) {
    const auto in = [] { return shown<Screen>() && shown<Screen>()->isUpdating(); };
    return stage.runUntil(in, seconds) ? shown<Screen>() : nullptr;
  }

  /// The language key or text of the toast on screen; empty without one.
  static std::string toast() {
    const tarvo::ToastMessage* toast = tarvo::PopupManager::getInstanse()->getToast();
    return toast && toast->isShowing() ? toast->getMessageLabel()->getKeyText() : "";
  }

  /// Saves a picture of the stage when KAVO_SHOTS names a folder.
  void keepPicture(const std::string& name) {
    if (const char* folder = std::getenv("KAVO_SHOTS")) {
      EXPECT_TRUE(stage.screenshot(std::string(folder) + "/" + name + ".png")) << name;
    }
  }

  support::RecordingShell shell;  // outlives the game, which the stage ends
  support::Stage stage;
  double firstScreenAt = 0;  // s on the clock, when the first screen began to run
};

}  // namespace kavo

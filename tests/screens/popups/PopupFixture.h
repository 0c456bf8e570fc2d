// A stage laid out as the game lays out a screen of any size, with the game's pictures, fonts and texts.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "framework/core/Language.h"
#include "framework/core/Scale.h"
#include "framework/ui/app/BaseScene.h"
#include "framework/ui/popups/BasePopup.h"
#include "framework/ui/popups/PopupManager.h"
#include "support/engine/RecordingShell.h"
#include "support/engine/Stage.h"
#include "support/ui/Journal.h"

namespace kavo {

using engine::Vec2;
using support::Journal;
using testing::ElementsAre;
using testing::IsEmpty;

class PopupFixture : public testing::Test, protected support::Notes {
 protected:
  static constexpr float kDesignWidth = 1280;
  static constexpr float kDesignHeight = 768;

  explicit PopupFixture(engine::Size pixels = {1280, 768}) : stage(pixels) {
    // One point a pixel; layout lengths and the pictures of the large set shrink alike to fit the screen.
    const float scale = std::max(kDesignWidth / pixels.width, kDesignHeight / pixels.height);
    tarvo::setScaleCoordinate(scale);
    engine::view().setContentScale(scale);
    for (const char* folder :
         {"game.bundle/1280/public", "game.bundle/1280/popup", "game.bundle/spine", "data"}) {
      engine::files::addSearchPath(folder);
    }
    speak("en");
    // The root scene is what takes the back key to the popup on top.
    engine::Director::get().runScene(tarvo::BaseScene::create());
  }
  ~PopupFixture() override {
    tarvo::PopupManager::getInstanse()->clearPopup();
    tarvo::setScaleCoordinate(1);
  }

  static void speak(const std::string& language) { tarvo::Language::getInstance()->loadLanguage(language); }

  /// Shows the popup and lets its animation end.
  void open(tarvo::BasePopup* popup) {
    popup->showPopup();
    stage.run(0.3);
  }
  /// Whether the popup is still on the screen, once a closing has had time to end.
  bool staysOpen(const tarvo::BasePopup* popup) {
    stage.run(0.3);
    return popup->parent() != nullptr;
  }
  /// A place on the dimmer, outside any popup's box.
  static Vec2 outside() { return {10, 10}; }

  support::RecordingShell shell;
  support::Stage stage;
};

}  // namespace kavo

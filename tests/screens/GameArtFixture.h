// The game's own pictures, fonts and texts on the stage, as the application sets them up at start.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "framework/core/Language.h"
#include "framework/ui/Fonts.h"
#include "framework/ui/popups/PopupManager.h"
#include "support/engine/Stage.h"
#include "support/ui/Journal.h"

namespace kavo {

using engine::Shared;
using engine::Size;
using engine::Vec2;
using support::Journal;
using testing::ElementsAre;

class GameArtFixture : public testing::Test, protected support::Notes {
 protected:
  static constexpr Vec2 kMiddle{640, 384};

  GameArtFixture() {
    for (const char* folder :
         {"plist", "public", "table", "setting", "popup", "ingame", "balls", "loadding"}) {
      engine::files::addSearchPath(std::string("game.bundle/1280/") + folder);
    }
    engine::files::addSearchPath("data");
    tarvo::PopupManager::getInstanse()->configPopup("popup_bg.png", "toast_bg.png", tarvo::font::kRegular, 30,
                                                    {800, 525});
    useLanguage("en");
  }

  static void useLanguage(const std::string& code) { tarvo::Language::getInstance()->loadLanguage(code); }
  static std::string translate(const std::string& key) { return tarvo::translate(key); }

  /// Keeps a picture of the screen, as `name`.png in the folder that KAVO_SHOTS names, if it names one.
  void shoot(const std::string& name) {
    if (const char* folder = std::getenv("KAVO_SHOTS")) {
      EXPECT_TRUE(stage.screenshot(std::string(folder) + "/" + name + ".png"));
    }
  }

  support::Stage stage;
};

}  // namespace kavo

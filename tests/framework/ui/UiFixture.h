// A stage with plain pictures under the names that the toolkit asks for, and two small languages.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/FrameCache.h"
#include "framework/core/Language.h"
#include "framework/ui/Factories.h"
#include "framework/ui/popups/PopupManager.h"
#include "support/engine/Stage.h"
#include "support/ui/Journal.h"

namespace tarvo {

using engine::Shared;
using engine::Size;
using engine::Vec2;
using support::Journal;
using testing::ElementsAre;
using testing::IsEmpty;

class UiFixture : public testing::Test, protected support::Notes {
 protected:
  // The centre of a screen of 1280 by 768.
  static constexpr Vec2 kMiddle{640, 384};

  UiFixture() {
    addPicture("red", 100, 50, engine::color::kRed);
    addPicture("green", 100, 50, engine::color::kGreen);
    // The size matters: three dots of 20 take up 60 of the 70 points that the page indicator's
    // test expects.
    for (const char* name : {"indicator.png", "page_indicator_bg.png", "page_indicator_fc_bg.png"}) {
      addPicture(name, 20, 20, engine::color::kWhite);
    }
    popups().configPopup("red", "green", font::kRegular, 30, {800, 450});
    // One key in two languages. The texts differ in length, so a test can see a background follow
    // a change of language.
    Language::getInstance()->setServerLanguage(
        ZrObject::map({{"hello", ZrObject::map({{"aa", "Hello"}, {"bb", "Xin chào bạn"}})}}));
    Language::getInstance()->loadLanguage("aa");
  }

  // A picture of one flat colour, which a test can recognise by reading a single point of the
  // screen.
  static void addPicture(const std::string& name, int width, int height, engine::Color color) {
    const auto texture = engine::make<engine::Texture>(engine::Image(width, height, color));
    engine::frames::add(name, engine::SpriteFrame::fromTexture(texture));
  }
  static PopupManager& popups() { return *PopupManager::getInstanse(); }
  engine::Node* root() { return &stage.scene(); }

  // Destroyed after the members of a derived fixture but before the journal in the base class, so
  // nodes still on it can write notes to the end.
  support::Stage stage;
};

}  // namespace tarvo

// Every popup at the screen sizes and in the languages that the game meets, with long texts: each text stays
// inside its box and clear of the others. With KAVO_SHOTS set to a folder, the pictures are saved there.
#include <cstdlib>
#include <filesystem>

#include "PopupFixture.h"
#include "engine/actions/Actions.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "screens/popups/NotifyPopup.h"
#include "screens/popups/VideoPopup.h"

namespace kavo {
namespace {

struct Screen {
  engine::Size pixels;
  const char* language;
};

std::string longMessage() {
  return tarvo::translate("text_outof_heart_replay") + " " + tarvo::translate("text_msg_out_of_money") + " " +
         tarvo::translate("text_rollback2");
}

/// A popup ready to show, and the node that all its texts must keep inside.
struct Shown {
  engine::Shared<tarvo::BasePopup> popup;
  std::function<engine::Node*()> box;
};

const std::vector<std::pair<std::string, std::function<Shown()>>>& gallery() {
  static const std::vector<std::pair<std::string, std::function<Shown()>>> popups{
      {"notify-question",
       [] {
         auto popup = NotifyPopup::create();
         popup->applyData(longMessage(), 0, 0, tarvo::translate("text_confirm"),
                          tarvo::translate("button_acccept"), tarvo::translate("button_no"), "Rollback");
         return Shown{popup, [popup] { return popup->getContent(); }};
       }},
      {"notify-price",
       [] {
         auto popup = NotifyPopup::create();
         popup->applyData(longMessage(), 125000, 0, tarvo::translate("text_msg_out_of_money"),
                          tarvo::translate("button_acccept"), tarvo::translate("button_cancel"), "Rollback");
         return Shown{popup, [popup] { return popup->getContent(); }};
       }},
      {"notify-video",
       [] {
         auto popup = NotifyPopup::create();
         popup->applyData("", 0, 0, "", "", "", "");
         popup->setWatchVideoView(longMessage(), tarvo::translate("text_confirm"),
                                  tarvo::translate("text_rollback"));
         return Shown{popup, [popup] { return popup->getContent(); }};
       }},
      {"video-rollback",
       [] {
         auto popup = VideoPopup::create();
         popup->changeView(true, 25);
         popup->setTimeOut(100);
         popup->runTime();
         return Shown{popup, [popup] { return popup->getContent(); }};
       }},
      {"video-replay",
       [] {
         auto popup = VideoPopup::create();
         popup->changeView(false, 0);
         popup->setTimeOut(100);
         popup->runTime();
         return Shown{popup, [popup] { return popup->getContent(); }};
       }},
  };
  return popups;
}

std::vector<tarvo::LocalizationLabel*> shownTexts(engine::Node* node) {
  std::vector<tarvo::LocalizationLabel*> texts;
  if (!node->isVisible()) return texts;
  if (auto* label = dynamic_cast<tarvo::LocalizationLabel*>(node); label && !label->string().empty()) {
    texts.push_back(label);
  }
  for (const auto& child : node->children()) {
    for (auto* text : shownTexts(child.get())) texts.push_back(text);
  }
  return texts;
}

/// Where the letters are, which may be less than the label's box.
engine::Rect inkOf(const engine::Label* label) {
  const engine::Rect box = label->worldBox();
  const float scale = box.size.width / std::max(label->width(), 1.0f);
  const engine::Size ink{std::min(box.size.width, label->textSize().width * scale),
                         std::min(box.size.height, label->textSize().height * scale)};
  const float spare = box.size.width - ink.width;
  const float left = label->horizontalAlignment() == engine::TextAlign::Left    ? 0
                     : label->horizontalAlignment() == engine::TextAlign::Right ? spare
                                                                                : spare / 2;
  return {{box.left() + left, box.center().y - ink.height / 2}, ink};
}

class PopupGalleryTest : public PopupFixture, public testing::WithParamInterface<Screen> {
 protected:
  PopupGalleryTest() : PopupFixture(GetParam().pixels) {
    speak(GetParam().language);
    stage.setPainting(false);
  }
};

TEST_P(PopupGalleryTest, TextsStayInsideTheirBoxesAndApart) {
  const char* folder = std::getenv("KAVO_SHOTS");
  for (const auto& [name, make] : gallery()) {
    SCOPED_TRACE(name);
    const Shown shown = make();
    open(shown.popup.get());
    const engine::Rect box = shown.box()->worldBox();
    const auto texts = shownTexts(shown.popup.get());
    ASSERT_FALSE(texts.empty());
    for (size_t i = 0; i < texts.size(); ++i) {
      const engine::Rect ink = inkOf(texts[i]);
      EXPECT_TRUE(box.contains(ink.origin) && box.contains({ink.right(), ink.top()}))
          << '"' << texts[i]->string() << "\" leaves its box";
      for (size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(ink.intersects(inkOf(texts[j])))
            << '"' << texts[i]->string() << "\" overlaps \"" << texts[j]->string() << '"';
      }
    }
    if (folder) {
      const Screen& screen = GetParam();
      const std::string file =
          std::string(folder) + "/" + name + "-" + std::to_string(static_cast<int>(screen.pixels.width)) +
          "x" + std::to_string(static_cast<int>(screen.pixels.height)) + "-" + screen.language + ".png";
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(stage.screenshot(file));
    }
    shown.popup->dismiss();
    stage.run(0.3);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupGalleryTest,
                         testing::Values(Screen{{1280, 768}, "en"}, Screen{{1280, 768}, "vi"},
                                         Screen{{854, 480}, "en"}, Screen{{854, 480}, "vi"},
                                         Screen{{2340, 1080}, "en"}, Screen{{2340, 1080}, "vi"}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return std::to_string(static_cast<int>(info.param.pixels.width)) + "x" +
                                  std::to_string(static_cast<int>(info.param.pixels.height)) + "_" +
                                  info.param.language;
                         });

}  // namespace
}  // namespace kavo

// Every popup at the screen sizes and in the languages that the game meets, with long texts: each text stays
// inside its box and clear of the others. With KAVO_SHOTS set to a folder, the pictures are saved there.
#include <cstdlib>
#include <filesystem>

#include "GalleryKit.h"
#include "PopupFixture.h"
#include "engine/actions/Actions.h"
#include "framework/ui/Fonts.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "screens/popups/ConfirmPopup.h"
#include "screens/popups/ExitgamePopup.h"
#include "screens/popups/GameResultPopup.h"
#include "screens/popups/NotifyPopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/popups/VideoPopup.h"
#include "services/manager/GameManager.h"

namespace kavo {
namespace {

using gallery::inkOf;
using gallery::Screen;
using gallery::shotFile;

// Joins three translated texts into one message that should wrap over several lines. It is called
// from inside the popup makers, so it comes out in the language that the running test has loaded.
std::string longMessage() {
  return tarvo::translate("text_outof_heart_replay") + " " + tarvo::translate("text_msg_out_of_money") + " " +
         tarvo::translate("text_rollback2");
}

/// A popup ready to show, the node that all its texts must keep inside, and how long its animations play.
struct Shown {
  engine::Shared<tarvo::BasePopup> popup;
  // A function and not a stored node, so the box is looked up when the texts are measured, after
  // the popup has opened and settled. The lambdas below capture the shared pointer by value, which
  // also keeps the popup alive as long as this struct.
  std::function<engine::Node*()> box;
  // Seconds to run on top of what open() takes. It stays 0 for popups that play nothing more after
  // opening.
  double settle = 0;
};

/// A level whose goals have the longest texts.
engine::Shared<ObjectLevel> wordyLevel() {
  // Held in a local until create() has returned, because the level is given a raw pointer to it.
  // The same goes for the stars below.
  const auto goals = engine::make<tarvo::ZrObject>(std::string_view(
      R"([{"ruleId":8,"params":[0,"3 4 5 6"]},{"ruleId":6,"params":["0.1 0.4 80",0,80]},{"ruleId":14,"params":[3,6]}])"));
  const auto stars = tarvo::ZrObject::list({1, 0, 1});
  return ObjectLevel::create(15, 2, "8pool", "15", {}, stars.get(), nullptr, goals.get(), "", 12, nullptr);
}

/// The panel of the result popup, where its texts are.
engine::Node* panelOf(GameResultPopup* popup) { return popup->getTitle()->parent(); }

// The static list is built once per process, but it holds makers and not popups. Each test run
// calls them again, so a popup is created under that run's screen size and language and nothing
// carries over from an earlier run. The names label failures and are passed on for the picture
// files.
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
         // The question view gets empty texts here, so the long ones come from setWatchVideoView,
         // which has to follow.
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
      {"confirm",
       [] {
         // The look that the game gives its plain message boxes.
         tarvo::PopupManager::getInstanse()->configPopup("popup_bg.png", "toast_bg.png",
                                                         tarvo::font::kRegular, tarvo::fScale(30),
                                                         tarvo::fScales(800, 525));
         auto popup = ConfirmPopup::create(longMessage());
         popup->showButton("button_acccept", "button_cancel");
         return Shown{popup, [popup] { return popup->getContent(); }};
       }},
      {"result-info",
       [] {
         auto popup = GameResultPopup::create();
         // The level is a temporary that this line owns: it lives until showInfo returns, and no
         // longer on this side.
         popup->showInfo(wordyLevel().get());
         popup->animationShowInfo();
         return Shown{popup, [popup] { return panelOf(popup.get()); }, 1.5};
       }},
      {"result-win",
       [] {
         // applyData is told nothing but won or lost, so the level is selected in the manager
         // before the popup is made.
         manager().selectLevel(1, 3);
         auto popup = GameResultPopup::create();
         popup->applyData(true);
         const int stars[] = {1, 1, 0};
         popup->animationWin(stars);
         return Shown{popup, [popup] { return panelOf(popup.get()); }, 3.5};
       }},
      {"result-lose",
       [] {
         manager().selectLevel(1, 2);
         auto popup = GameResultPopup::create();
         popup->applyData(false);
         const int stars[] = {0, 0, 0};
         popup->animationWin(stars);
         return Shown{popup, [popup] { return panelOf(popup.get()); }, 3};
       }},
      {"settings",
       [] {
         manager().getUserInfo()->setUserId("100000872345");
         // One switch is stored as off, so the picture has the selected look of a switch too.
         manager().getSetting()->set("vibrate", 0);
         const bool english = tarvo::Language::getInstance()->getLanguage() == "en";
         // Brings the stored setting in line with the language already loaded: "en" gives
         // kEnglish, anything else kVietnamese. Otherwise the popup's language label could name a
         // different language from the one its other texts are in.
         manager().getSetting()->set("language", english ? GameManager::kEnglish : GameManager::kVietnamese);
         auto popup = SettingPopup::create();
         popup->applyData();
         return Shown{popup, [popup] { return popup->getContent(); }};
       }},
      {"exit",
       [] {
         auto popup = ExitgamePopup::create();
         return Shown{popup, [popup] { return popup->getContent(); }};
       }},
  };
  return popups;
}

// Collects the labels depth first, a parent before its children. Labels of other classes than
// LocalizationLabel are not gathered and so are not checked.
std::vector<tarvo::LocalizationLabel*> shownTexts(engine::Node* node) {
  std::vector<tarvo::LocalizationLabel*> texts;
  // A hidden node ends the walk here, so visible children under it are left out as well, just as
  // they are on the screen.
  if (!node->isVisible()) return texts;
  if (auto* label = dynamic_cast<tarvo::LocalizationLabel*>(node); label && !label->string().empty()) {
    texts.push_back(label);
  }
  for (const auto& child : node->children()) {
    for (auto* text : shownTexts(child.get())) texts.push_back(text);
  }
  return texts;
}

// Climbs from the text towards the popup's box and takes the first button on the way. A caption in
// a button inside the content is held to the button, while a title placed straight in the content
// is held to the content. If the climb meets no button, even by running out of parents, the
// popup's box is the answer.
engine::Rect boxOf(const engine::Node* text, engine::Node* popupBox) {
  for (const engine::Node* node = text->parent(); node && node != popupBox; node = node->parent()) {
    if (dynamic_cast<const tarvo::Button*>(node)) return node->worldBox();
  }
  return popupBox->worldBox();
}

class PopupGalleryTest : public PopupFixture, public testing::WithParamInterface<Screen> {
 protected:
  PopupGalleryTest() : PopupFixture(GetParam().pixels) {
    // The language is loaded before the test body makes its first popup, as the makers translate
    // their texts at once.
    speak(GetParam().language);
    stage.setPainting(false);
  }
};

TEST_P(PopupGalleryTest, TextsStayInsideTheirBoxesAndApart) {
  // Null when the variable is not set, and then no folder or picture is made.
  const char* folder = std::getenv("KAVO_SHOTS");
  for (const auto& [name, make] : gallery()) {
    SCOPED_TRACE(name);
    // Keeps its own reference until the end of the loop's turn, so the popup can still be used
    // after it is dismissed.
    const Shown shown = make();
    open(shown.popup.get());
    stage.run(shown.settle);
    const auto texts = shownTexts(shown.popup.get());
    // With no texts the loops below would pass without checking anything. A failure here leaves
    // the whole test, so the popups after this one are not looked at, while the EXPECTs below let
    // the run go on.
    ASSERT_FALSE(texts.empty());
    for (size_t i = 0; i < texts.size(); ++i) {
      const engine::Rect ink = inkOf(texts[i]);
      // A button's caption keeps to the button, which may stand out of the box.
      const engine::Rect box = boxOf(texts[i], shown.box());
      // Two opposite corners are enough: when both lie inside an upright rectangle, so does all of
      // the ink between them.
      EXPECT_TRUE(box.contains(ink.origin) && box.contains({ink.right(), ink.top()}))
          << '"' << texts[i]->string() << "\" leaves its box";
      // Starts after i so that a pair is compared once and no text with itself: three texts give
      // 0-1, 0-2 and 1-2.
      for (size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(ink.intersects(inkOf(texts[j])))
            << '"' << texts[i]->string() << "\" overlaps \"" << texts[j]->string() << '"';
      }
    }
    if (folder) {
      const Screen& screen = GetParam();
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(stage.screenshot(shotFile(folder, name, screen)));
    }
    shown.popup->dismiss();
    // Gives the closing time to play before the next popup opens on the same stage.
    stage.run(0.3);
  }
}

// Three sizes, each in both languages, make six runs of the whole gallery.
INSTANTIATE_TEST_SUITE_P(Screens, PopupGalleryTest,
                         testing::Values(Screen{{1280, 768}, "en"}, Screen{{1280, 768}, "vi"},
                                         Screen{{854, 480}, "en"}, Screen{{854, 480}, "vi"},
                                         Screen{{2340, 1080}, "en"}, Screen{{2340, 1080}, "vi"}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must differ from one another, hence the underscore as
                           // separator.
                           return gallery::describe(info.param, "_");
                         });

}  // namespace
}  // namespace kavo

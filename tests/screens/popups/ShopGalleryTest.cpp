// The shop, the inbox, the leaderboard and the heart requests, empty and full, with long Vietnamese names, at
// the screen sizes that the game meets: each text stays inside its box and clear of the others. With
// KAVO_SHOTS set to a folder, the pictures are saved there.
#include <cstdlib>
#include <filesystem>

#include "GalleryKit.h"
#include "ShopFixture.h"
#include "engine/scene/Label.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/scroll/BaseScrollView.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/HighScorePopup.h"
#include "screens/popups/MailPopup.h"
#include "screens/popups/NoticePopup.h"
#include "services/social/NotifyManager.h"

namespace kavo {
namespace {

using gallery::Screen;
using gallery::shotFile;

using tarvo::ZrObject;

const char* const kNames[] = {"Nguyễn Thị Phương Thảo Hoàng Bảo Ngọc", "Trần Văn Bình",
                              "Lê Hoàng Minh Khôi Nguyên", "Phạm Thị Thanh Hương", "Võ Đặng Quốc Trường"};

// Stars fall by 3 per friend, so nine friends run from 45 down to 21. Names repeat from the sixth
// friend on, while the ids stay distinct. A count of 0 gives an empty list.
engine::Shared<ZrObject> friendList(int count) {
  auto list = ZrObject::list();
  for (int i = 0; i < count; ++i) {
    list->add(ZrObject::map({{"uid", "u" + std::to_string(i)},
                             {"fbId", "fb" + std::to_string(i)},
                             {"fullname", kNames[i % std::size(kNames)]},
                             {"star", 45 - 3 * i}}));
  }
  return list;
}

// Prices and amounts are strings: the first pack is "0.99" for "125000", the fourth "15.99" for
// "500000".
engine::Shared<ZrObject> packList(int count) {
  auto list = ZrObject::list();
  for (int i = 0; i < count; ++i) {
    list->add(ZrObject::map({{"package", "gold_" + std::to_string(i)},
                             {"money", std::to_string(i * 5) + ".99"},
                             {"gold", std::to_string((i + 1) * 125000)}}));
  }
  return list;
}

/// Whether a list's window cuts the node: a row that a scroll leaves at the edge of its list, as it should.
bool isCutByList(const engine::Node* node) {
  // The nearest clipping list above the node decides, and lists further out are not asked. Scroll
  // views that do not clip are passed over.
  for (const engine::Node* up = node->parent(); up; up = up->parent()) {
    if (const auto* list = dynamic_cast<const tarvo::BaseScrollView*>(up);
        list && list->getClippingToBounds()) {
      const engine::Rect window = list->getViewRect();
      const engine::Rect box = node->worldBox();
      // True as soon as one of two opposite corners is outside, so a row scrolled wholly out of
      // view counts as cut too.
      return !window.contains(box.origin) || !window.contains({box.right(), box.top()});
    }
  }
  return false;
}

/// The texts in view.
std::vector<engine::Label*> shownTexts(engine::Node* node) {
  std::vector<engine::Label*> texts;
  if (!node->isVisible()) return texts;
  // Takes any engine label, not just the localized ones. A cut label is left out, but its children
  // are still visited.
  if (auto* label = dynamic_cast<engine::Label*>(node);
      label && !label->string().empty() && !isCutByList(label))
    texts.push_back(label);
  for (const auto& child : node->children()) {
    for (engine::Label* text : shownTexts(child.get())) texts.push_back(text);
  }
  return texts;
}

class ShopGalleryTest : public ShopFixture, public testing::WithParamInterface<Screen> {
 protected:
  // The base starts the game and waits for the login first, so the settings below are applied to a
  // player who is already signed in.
  ShopGalleryTest() : ShopFixture(GetParam().pixels) {
    tarvo::Language::getInstance()->loadLanguage(GetParam().language);
    manager().getSetting()->set(tarvo::key::kFbEnable, 1);
    manager().getUserInfo()->setHeart(0);
  }

  // Shows the popup, checks its texts, saves a picture if asked and takes the popup down again.
  // The caller keeps its reference, so one popup can be changed and looked at several times.
  void look(const std::string& name, const engine::Shared<tarvo::BasePopup>& popup) {
    SCOPED_TRACE(name);
    open(popup);
    // Together with the wait in open() this gives a full second before anything is measured.
    game.stage().run(0.5);
    gallery::expectInsideAndApart(shownTexts(popup.get()), *popup->getContent());
    if (const char* folder = std::getenv("KAVO_SHOTS")) {
      const Screen& screen = GetParam();
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(game.stage().screenshot(shotFile(folder, name, screen)));
    }
    // The popup has to be gone before the next look, which may show the same object again.
    tarvo::PopupManager::getInstanse()->clearPopup();
    game.stage().run(0.5);
  }
};

TEST_P(ShopGalleryTest, ShopTextsStayInsideTheirBoxesAndApart) {
  const auto shop = ChargePopup::create();
  shop->setTypeChange(TypeCharge::Cash);
  look("shop-gold-empty", shop);
  shop->setListPayment(packList(4).get());
  look("shop-gold-full", shop);
  // Goes from four packs to three on the same popup, so a card left over from the longer list
  // would show up here.
  shop->setListPayment(packList(3).get());
  look("shop-gold-three", shop);
  shop->setTypeChange(TypeCharge::Lives);
  look("shop-hearts", shop);
  shop->setTypeChange(TypeCharge::Turns);
  look("shop-turns", shop);
}

TEST_P(ShopGalleryTest, MailTextsStayInsideTheirBoxesAndApart) {
  const auto inbox = MailPopup::create();
  // The manager is shared by the whole process, so mail from the login or an earlier test is
  // removed before the empty look.
  NotifyManager::getInstance()->clean();
  inbox->reload();
  look("mail-empty", inbox);
  for (int i = 0; i < 7; ++i) {
    // Types cycle through 1, 2 and 3, so seven mails carry 1, 2, 3, 1, 2, 3, 1 and each type
    // appears at least twice.
    NotifyManager::getInstance()->add(ZrObject::map(
        {{"type", i % 3 + 1}, {"friendId", std::to_string(i)}, {"fullname", kNames[i % std::size(kNames)]}}));
  }
  // The mails went to the manager and not to the popup, which is told here to read them.
  inbox->reload();
  look("mail-full", inbox);
}

TEST_P(ShopGalleryTest, LeaderboardTextsStayInsideTheirBoxesAndApart) {
  const auto empty = HighScorePopup::create();
  empty->applyData(ZrObject::map().get());
  look("highscore-empty", empty);
  const auto board = HighScorePopup::create();
  // The player's 2 stars are below the 21 of the last friend, so the player's own row does not fit
  // among the listed scores. The whole map is a temporary that lives until applyData returns.
  board->applyData(
      ZrObject::map({{"list", friendList(9)},
                     {"me", ZrObject::map({{"uid", uid}, {"fullname", kNames[0]}, {"star", 2}})}})
          .get());
  look("highscore-full", board);

  const auto asking = RequestHeartPopup::create();
  // Looked at before applyData, so this is the popup without any friends given to it.
  look("request-empty", asking);
  asking->applyData(friendList(8).get());
  look("request-full", asking);

  look("notice-empty", NoticePopup::create());
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopGalleryTest,
                         testing::Values(Screen{{1280, 768}, "vi"}, Screen{{854, 480}, "vi"},
                                         Screen{{1280, 768}, "en"}, Screen{{2340, 1080}, "vi"}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return gallery::describe(info.param, "_");
                         });

}  // namespace
}  // namespace kavo

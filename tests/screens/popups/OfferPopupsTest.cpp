/*
 * Shows the gold offer and the new version notice over the home background, taps their buttons and
 * checks what leaves the application. Payment requests go to a local HTTP server and native
 * actions to a recording shell, so both can be counted. Closings are noted in the journal, and a
 * shared routine checks the texts of each popup in English and Vietnamese.
 */
#include "GalleryKit.h"
#include "engine/core/MainThread.h"
#include "framework/core/Text.h"
#include "framework/native/NativeCodes.h"
#include "framework/ui/Factories.h"
#include "screens/GameArtFixture.h"
#include "screens/popups/NapgoldPopup.h"
#include "screens/popups/NewVersion.h"
#include "services/account/UserSDK.h"
#include "services/manager/GameManager.h"
#include "support/engine/HttpServer.h"
#include "support/engine/RecordingShell.h"

namespace kavo {
namespace {

class OfferPopupsTest : public GameArtFixture {
 protected:
  OfferPopupsTest() {
    tarvo::addSprite(&stage.scene(), "home_bg.jpg", kMiddle);
    // The payment address must point to the local server before a popup can ask for payment
    // methods.
    sdk::UserSDK::getInstance()->setPaymentURL(payments.url());
    payments.reply("", "{}");
  }
  ~OfferPopupsTest() override {
    tarvo::PopupManager::getInstanse()->clearPopup();
    // Done in the destructor's body, while the server and the shell still exist, since members are
    // destroyed after it.
    engine::shutDownThreads();
  }

  // The popup calls this action twice, first as the closing starts and then when it has ended, so
  // a full closing reads "closing", "closed".
  void watchClosing(tarvo::BasePopup& popup) {
    popup.setCloseAction(
        [this](tarvo::BasePopup*, bool starting) { note(starting ? "closing" : "closed")(); });
  }
  void open(tarvo::BasePopup& popup) {
    popup.showPopup();
    stage.run(0.3);
  }

  /// In each language: every one of `texts` is shown, and each text on the popup keeps inside its box, the
  /// nearest of `boxes` that holds it or else the popup's, and clear of the others. With KAVO_SHOTS set, a
  /// picture of each is kept.
  void lookInBothLanguages(tarvo::BasePopup& popup, const std::string& name,
                           const std::function<std::vector<std::string>()>& texts,
                           const std::vector<const engine::Node*>& boxes) {
    for (const char* language : {"en", "vi"}) {
      SCOPED_TRACE(language);
      // The language is set before the popup opens, and the same popup is shown again for the
      // second one, so each closing gets time to end before the next round.
      useLanguage(language);
      open(popup);
      stage.run(1);  // until every part of it has come in
      gallery::expectTextsShown(popup, *popup.getContent(), texts(), boxes);
      shoot(name + "-" + language);
      popup.dismiss();
      stage.run(0.3);
    }
  }

  support::RecordingShell shell;
  support::HttpServer payments;
};

TEST_F(OfferPopupsTest, BuyingGoldAsksThePaymentServiceForItsMethodsAndCloses) {
  const auto popup = NapgoldPopup::create();
  watchClosing(*popup);
  // Starting from 0, the 1 found below can only come from the buy button.
  manager().setPaymentKind(0);
  open(*popup);

  // Watching is offered elsewhere: this button leaves the popup open.
  stage.tap(*popup->getVideoButton());
  stage.run(0.3);
  EXPECT_TRUE(popup->isShowing());

  stage.tap(*popup->getBuyGoldButton());
  stage.run(0.3);
  // news() gives what was noted since it was last read, so the same two words can be expected
  // again after the second opening.
  EXPECT_THAT(news(), ElementsAre("closing", "closed"));
  EXPECT_EQ(manager().getPaymentKind(), 1);
  // The request travels over HTTP, so its reply is awaited before the server's records are read.
  ASSERT_TRUE(support::awaitHttpReplies());
  ASSERT_EQ(payments.requests("/client/getMethodList").size(), 1u);
  // The request carries the same 1 that the payment kind was set to.
  EXPECT_THAT(payments.requests("/client/getMethodList")[0].body, testing::HasSubstr("moneyType=1"));

  open(*popup);
  stage.tap(*popup->getCloseButton());
  stage.run(0.3);
  EXPECT_THAT(news(), ElementsAre("closing", "closed"));
}

TEST_F(OfferPopupsTest, TheGoldOfferInBothLanguages) {
  const auto popup = NapgoldPopup::create();
  lookInBothLanguages(*popup, "gold-offer",
                      [] {
                        // The title is drawn in capitals, so its translation is raised before the
                        // comparison; the other texts are compared as translated.
                        return std::vector{tarvo::upperCase(translate("text_hetgold")),
                                           translate("text_hetgold1"), translate("text_napgold"),
                                           std::string("+1000")};
                      },
                      {popup->getBuyGoldButton(), popup->getVideoButton()});
}

TEST_F(OfferPopupsTest, ANewVersionOpensTheUpdateLinkOrJustCloses) {
  manager().setLinkUpdate("https://example.com/kavo");
  const auto popup = NewVersion::create("text_content_update");
  popup->showButton("text_update", "button_cancel");
  watchClosing(*popup);
  // Both buttons are tapped before the shell is asked, so the single link opened below means that
  // only one of them leads to it.
  for (tarvo::Button* button : {popup->getCancelButton(), popup->getOkButton()}) {
    open(*popup);
    stage.tap(*button);
    stage.run(0.3);
    EXPECT_THAT(news(), ElementsAre("closing", "closed"));
  }
  const auto opened = shell.actionsOf(tarvo::NativeAction::OpenUrl);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, "https://example.com/kavo");
}

TEST_F(OfferPopupsTest, ANewVersionInBothLanguages) {
  const auto popup = NewVersion::create("text_content_update");
  popup->showButton("text_update", "");
  lookInBothLanguages(*popup, "new-version",
                      [] {
                        return std::vector{tarvo::upperCase(translate("text_notice")),
                                           translate("text_content_update"), translate("text_update")};
                      },
                      {popup->getOkButton()});
}

}  // namespace
}  // namespace kavo

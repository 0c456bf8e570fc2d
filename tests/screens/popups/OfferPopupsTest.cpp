#include "engine/core/MainThread.h"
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
    sdk::UserSDK::getInstance()->setPaymentURL(payments.url());
    payments.reply("", "{}");
  }
  ~OfferPopupsTest() override {
    tarvo::PopupManager::getInstanse()->clearPopup();
    engine::shutDownThreads();
  }

  void watchClosing(tarvo::BasePopup& popup) {
    popup.setCloseAction(
        [this](tarvo::BasePopup*, bool starting) { note(starting ? "closing" : "closed")(); });
  }
  void open(tarvo::BasePopup& popup) {
    popup.showPopup();
    stage.run(0.3);
  }

  support::RecordingShell shell;
  support::HttpServer payments;
};

TEST_F(OfferPopupsTest, BuyingGoldAsksThePaymentServiceForItsMethodsAndCloses) {
  const auto popup = NapgoldPopup::create();
  watchClosing(*popup);
  manager().setPaymentKind(0);
  open(*popup);

  // Watching is offered elsewhere: this button leaves the popup open.
  stage.tap(*popup->getVideoButton());
  stage.run(0.3);
  EXPECT_TRUE(popup->isShowing());

  stage.tap(*popup->getBuyGoldButton());
  stage.run(0.3);
  EXPECT_THAT(news(), ElementsAre("closing", "closed"));
  EXPECT_EQ(manager().getPaymentKind(), 1);
  ASSERT_TRUE(support::awaitHttpReplies());
  ASSERT_EQ(payments.requests("/client/getMethodList").size(), 1u);
  EXPECT_THAT(payments.requests("/client/getMethodList")[0].body, testing::HasSubstr("moneyType=1"));

  open(*popup);
  stage.tap(*popup->getCloseButton());
  stage.run(0.3);
  EXPECT_THAT(news(), ElementsAre("closing", "closed"));
}

TEST_F(OfferPopupsTest, TheGoldOfferInBothLanguages) {
  const auto popup = NapgoldPopup::create();
  for (const char* language : {"en", "vi"}) {
    useLanguage(language);
    open(*popup);
    stage.run(1);
    shoot(std::string("gold-offer-") + language);
    popup->dismiss();
    stage.run(0.3);
  }
}

TEST_F(OfferPopupsTest, ANewVersionOpensTheUpdateLinkOrJustCloses) {
  manager().setLinkUpdate("https://example.com/kavo");
  const auto popup = NewVersion::create("text_content_update");
  popup->showButton("text_update", "button_cancel");
  watchClosing(*popup);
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
  for (const char* language : {"en", "vi"}) {
    useLanguage(language);
    open(*popup);
    shoot(std::string("new-version-") + language);
    popup->dismiss();
    stage.run(0.3);
  }
}

}  // namespace
}  // namespace kavo

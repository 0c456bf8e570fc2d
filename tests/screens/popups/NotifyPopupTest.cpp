/*
 * Opens the question box in its different forms and checks which buttons it shows, which callback
 * each one runs and when it closes. The form follows from the amount and countdown given to
 * applyData(): none gives a left and a right button, and a countdown gives a centre button that
 * counts. Callbacks write a word to the journal, so a test can tell exactly which ones ran.
 */
#include "screens/popups/NotifyPopup.h"

#include "PopupFixture.h"

namespace kavo {
namespace {

class NotifyPopupTest : public PopupFixture {
 protected:
  engine::Shared<NotifyPopup> ask(int amount = 0, float countdown = 0) {
    auto popup = NotifyPopup::create();
    popup->applyData("text_msg_out_of_money", amount, countdown, "text_confirm", "button_acccept",
                     "button_no", "Rollback");
    return popup;
  }
  void listen(NotifyPopup& popup) {
    popup.setOnclickLeft(note("left"));
    popup.setOnclickRight(note("right"));
    popup.setOnclickCenter(note("centre"));
    popup.setOnclickClose(note("close"));
    popup.onCounterTime(note("counted down"));
  }
};

TEST_F(NotifyPopupTest, EachButtonRunsItsOwnCallbackAndCloses) {
  // Each entry finds its button on a fresh popup. The centre button is hidden in a plain question,
  // so its entry first switches the popup to the video view.
  const std::vector<std::pair<std::function<tarvo::Button*(NotifyPopup&)>, std::string>> buttons{
      {&NotifyPopup::getLeftButton, "left"},
      {&NotifyPopup::getRightButton, "right"},
      {&NotifyPopup::getCloseButton, "close"},
      {[](NotifyPopup& popup) {
         popup.setWatchVideoView("text_outof_heart_replay", "text_confirm", "Rollback");
         return popup.getCentreButton();
       },
       "centre"}};
  for (const auto& [button, name] : buttons) {
    SCOPED_TRACE(name);
    const auto popup = ask();
    open(popup.get());
    // As the table does, the callbacks are set once the box is up.
    listen(*popup);
    stage.tap(*button(*popup));
    // Exactly one word means that no second callback ran along with the button's own.
    EXPECT_THAT(news(), ElementsAre(name));
    EXPECT_FALSE(staysOpen(popup.get()));
  }
}

// The first box has no callbacks at all, so its button must cope with none being set. The second
// has all of them, and a tap outside must run none.
TEST_F(NotifyPopupTest, WithoutCallbacksOrOnATapOutsideItOnlyCloses) {
  auto popup = ask();
  open(popup.get());
  stage.tap(*popup->getLeftButton());
  EXPECT_FALSE(staysOpen(popup.get()));

  popup = ask();
  open(popup.get());
  listen(*popup);
  stage.tap(*popup->getMessage());
  EXPECT_TRUE(staysOpen(popup.get()));
  stage.tap(outside());
  EXPECT_FALSE(staysOpen(popup.get()));
  EXPECT_THAT(news(), IsEmpty());
}

TEST_F(NotifyPopupTest, APlainQuestionHasTwoButtonsAndNoPrice) {
  const auto popup = ask();
  EXPECT_TRUE(popup->getLeftButton()->isVisible());
  EXPECT_TRUE(popup->getRightButton()->isVisible());
  EXPECT_FALSE(popup->getCentreButton()->isVisible());
  EXPECT_FALSE(popup->getAmountIcon()->isVisible());
  EXPECT_FALSE(popup->getAmountLabel()->isVisible());
  EXPECT_EQ(popup->getTitle()->string(), "Confirm");
  EXPECT_EQ(tarvo::fScale(212), popup->getMessage()->position().y);
}

TEST_F(NotifyPopupTest, APriceShowsUnderTheMessageAndACountDownClosesTheBox) {
  const auto popup = ask(1500, 3);
  open(popup.get());
  listen(*popup);
  EXPECT_FALSE(popup->getLeftButton()->isVisible());
  EXPECT_FALSE(popup->getRightButton()->isVisible());
  EXPECT_TRUE(popup->getAmountIcon()->isVisible());
  EXPECT_EQ(popup->getAmountLabel()->string(), "1500");
  const engine::Label* message = popup->getMessage();
  // Heights grow upwards, so the icon's top lying below the message's bottom means that the price
  // is underneath.
  EXPECT_LT(popup->getAmountIcon()->worldBox().top(), message->worldBox().bottom());

  // The label starts without a number and shows the seconds left after each tick, 2, 1 and 0 for a
  // countdown of 3. At 0 the counter's callback runs and the box closes; the local reference keeps
  // the popup alive, so its label can still be read.
  Journal shown{popup->getCentreLabel()->string()};
  for (int second = 0; second < 3; ++second) {
    stage.run(1);
    shown.push_back(popup->getCentreLabel()->string());
  }
  EXPECT_THAT(shown, ElementsAre("Rollback", "Rollback(2s)", "Rollback(1s)", "Rollback(0s)"));
  EXPECT_THAT(news(), ElementsAre("counted down"));
  EXPECT_FALSE(staysOpen(popup.get()));
}

}  // namespace
}  // namespace kavo

#include "screens/popups/VideoPopup.h"

#include "PopupFixture.h"

namespace kavo {
namespace {

class VideoPopupTest : public PopupFixture {
 protected:
  /// Made and shown as the table makes its offers.
  engine::Shared<VideoPopup> offer(float seconds, bool rollback = false, int price = 0) {
    auto popup = VideoPopup::create();
    popup->onTimeOut(note("over"));
    popup->onClickVideo(note("watch"));
    popup->setTimeOut(seconds);
    popup->changeView(rollback, price);
    popup->runTime();
    popup->showPopup();
    return popup;
  }
};

TEST_F(VideoPopupTest, TheOfferStandsForItsTimeAndThenDeclinesOnce) {
  struct Case {
    float seconds;
    bool rollback;
    int price;
    bool showsGold;
    const char* message;
  };
  for (const Case& c : {Case{2.5f, true, 0, false, "Tap to take back that shot"},
                        Case{2.5f, true, 40, true, "Tap to take back that shot"},
                        Case{4, false, 0, false, "Tap to play again for free"},
                        Case{3, false, 7, false, "Tap to play again for free"}}) {
    SCOPED_TRACE(c.seconds);
    const auto popup = offer(c.seconds, c.rollback, c.price);
    EXPECT_EQ(popup->getGoldIcon()->isVisible(), c.showsGold);
    EXPECT_EQ(popup->getPriceLabel()->isVisible(), c.showsGold);
    EXPECT_EQ(popup->getFreeLabel(0)->isVisible(), !c.showsGold);
    EXPECT_EQ(popup->getFreeLabel(1)->isVisible(), !c.showsGold);
    if (c.showsGold) {
      EXPECT_EQ(popup->getPriceLabel()->string(), std::to_string(c.price));
    }
    EXPECT_EQ(popup->getMessage()->string(), c.message);

    stage.run(c.seconds - 0.05);
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_TRUE(popup->isShowing() && !popup->isClosing());
    EXPECT_NEAR(popup->getRing()->percentage(), 100, 3);
    stage.run(0.1);
    EXPECT_THAT(news(), ElementsAre("over"));
    EXPECT_FALSE(staysOpen(popup.get()));
    EXPECT_THAT(news(), IsEmpty());
  }
}

TEST_F(VideoPopupTest, AcceptingTellsOfTheVideoBeforeTheEnd) {
  const auto popup = offer(3);
  stage.run(1);
  stage.tap(*popup->getVideoButton());
  EXPECT_THAT(news(), ElementsAre("watch", "over"));
  EXPECT_FALSE(staysOpen(popup.get()));
  stage.run(3);
  EXPECT_THAT(news(), IsEmpty());
}

TEST_F(VideoPopupTest, ATouchOutsideOrTheBackKeyDeclines) {
  const std::vector<std::function<void()>> waysOut{[this] { stage.tap(outside()); },
                                                   [this] { stage.pressKey(engine::Key::Back); }};
  for (const auto& leave : waysOut) {
    const auto popup = offer(3);
    stage.run(1);
    leave();
    EXPECT_THAT(news(), ElementsAre("over"));
    EXPECT_FALSE(staysOpen(popup.get()));
    stage.run(3);
    EXPECT_THAT(news(), IsEmpty());
  }
}

}  // namespace
}  // namespace kavo

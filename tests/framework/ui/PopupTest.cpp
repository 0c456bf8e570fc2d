/*
 * Opens popups, toasts and notices on a stage and checks when they close, who gets the touches and
 * what is left behind. open() supplies a modal popup whose close action writes to the journal, and
 * news() reads that journal back. The manager keeps popups on a stack and lets toasts and notices
 * wait their turn, so the tests run the stage until a turn or an animation is over before they
 * look.
 */
#include "framework/ui/popups/Popup.h"

#include "UiFixture.h"
#include "engine/core/Clock.h"
#include "engine/files/Files.h"
#include "framework/ui/popups/ScalePopup.h"
#include "framework/ui/popups/SlidePopup.h"
#include "support/engine/HttpServer.h"

namespace tarvo {
namespace {

class PopupTest : public UiFixture {
 protected:
  static constexpr Vec2 kOutside{100, 100};

  /// Modal, 400 by 300, and open.
  template <class Kind = ScalePopup>
  Shared<BasePopup> open() {
    Shared<BasePopup> popup = engine::create<Kind>();
    popup->setContent(addScale9Sprite(popup, "red", kMiddle, {400, 300}));
    popup->swallows(true);
    // One closing calls this twice, first with starting true and then with false, so a popup that
    // closed twice would show up as extra notes.
    popup->setCloseAction([this](BasePopup*, bool starting) { note(starting ? "closing" : "closed")(); });
    popup->showPopup();
    stage.run(0.3);
    return popup;
  }
};

TEST_F(PopupTest, OnlyAShortTapOutsideCloses) {
  addButton(root(), "red", kOutside, {.onClick = note("behind")});
  const auto popup = open();
  stage.tap(kMiddle);
  // The content's left edge is at 640 - 200 = 440, so this drag starts 5 points inside and ends 5
  // outside. Ending outside is not enough to close.
  stage.drag(kMiddle - Vec2{195, 0}, kMiddle - Vec2{205, 0});
  stage.drag(kOutside, kOutside + Vec2{20, 0});
  stage.touchDown(kOutside);
  stage.touchCancel(kOutside);
  popup->setCloseWhenTouchOut(false);
  stage.tap(kOutside);
  EXPECT_THAT(news(), IsEmpty());

  popup->setCloseWhenTouchOut(true);
  // 19 points still pass for a tap, where the 20 above did not.
  stage.drag(kOutside, kOutside + Vec2{19, 0});
  stage.run(0.3);
  EXPECT_THAT(news(), ElementsAre("closing", "closed"));
  EXPECT_FALSE(popup->parent());
}

TEST_F(PopupTest, ClosesOnceHoweverManyCausesMeet) {
  const auto popup = open();
  addButton(popup->getContent(), "green", middleOf(popup->getContent()), {.onClick = [&] {
              note("bought")();
              popup->dismiss();
            }});
  popup->setTimeToClose(0.3f);
  popup->showPopup();
  // With 0.2 of the 0.3 seconds gone, the time runs out while the closing that the first tap
  // starts is under way.
  stage.run(0.2);

  stage.tap(kMiddle);
  stage.tap(kMiddle);
  stage.tap(kOutside);
  popups().popPopup();
  popup->dismiss();
  popup->closePopup();
  popups().clearPopup();
  stage.run(1);
  popup->dismiss();
  popup->hide();
  EXPECT_THAT(news(), ElementsAre("bought", "closing", "closed"));
}

TEST_F(PopupTest, EachKindComesBackWholeEvenWhenShownDuringItsClosing) {
  for (const auto& popup : {open<BasePopup>(), open<ScalePopup>(), open<SlidePopup>()}) {
    const std::vector<std::function<void()>> waysBack{
        [&] { popup->showPopup(); },
        [&] { popup->show(); },
        [&] {
          // The other two ways interrupt the closing after three frames; this one lets it finish
          // first.
          stage.run(1);
          EXPECT_FALSE(popup->isShowing());
          popup->showPopup();
        },
    };
    for (const auto& showAgain : waysBack) {
      popup->dismiss();
      stage.step(3);
      showAgain();
      stage.run(1);
      EXPECT_TRUE(popup->isShowing());
      // The corner is 640 - 200 and 384 - 150. Full size, place and opacity show that no scale,
      // slide or fade broken off half-way has left its mark.
      EXPECT_EQ(popup->getContent()->worldBox(), (engine::Rect{{440, 234}, {400, 300}}));
      EXPECT_EQ(popup->getContent()->opacity(), 255);
    }
  }
}

TEST_F(PopupTest, TheStackSkipsWhatHasLeftAndTakesPlainNodes) {
  const auto bottom = open();
  const auto plain = engine::Node::create();
  popups().showPopup(plain);
  // Taken off its parent directly and not through the manager, so popPopup() has to pass over it
  // and remove the plain node.
  open()->removeFromParent();

  EXPECT_TRUE(popups().popPopup());
  EXPECT_FALSE(plain->parent());
  EXPECT_EQ(popups().onTop(), bottom.get());
  popups().showMessage("hello");
  EXPECT_EQ(dynamic_cast<Popup&>(*popups().onTop()).getMessageLabel()->string(), "Hello");

  popups().clearPopup();
  stage.run(0.3);
  EXPECT_FALSE(popups().popPopup());
  EXPECT_THAT(root()->children(), IsEmpty());
}

TEST_F(PopupTest, ToastsTakeTurnsHurryWhileOthersWaitAndLetTouchesThrough) {
  constexpr double kFadeOut = 0.25;
  // Lies under the toast, whose content is centred at 768 * 0.3 = 230.4.
  addButton(root(), "red", {640, 230}, {.onClick = note("behind")});
  for (const char* text : {"one", "two", "three"}) popups().showToast(text);
  const ToastMessage* toast = popups().getToast();
  stage.tap(*toast->getContent());
  EXPECT_THAT(news(), ElementsAre("behind"));
  EXPECT_FALSE(popups().onTop());

  // "one" was up before the others joined the queue and keeps its 3 seconds. "two" runs while
  // "three" waits and gets half; "three" has nobody behind it and gets 3 again.
  for (const auto& turn : {std::pair{"one", 3.0}, {"two", 1.5}, {"three", 3.0}}) {
    const double start = engine::clock::now();
    stage.runUntil([&] { return !toast->isShowing() || toast->getMessageLabel()->string() != turn.first; });
    EXPECT_NEAR(engine::clock::now() - start, turn.second + kFadeOut, 0.06) << turn.first;
  }
  EXPECT_FALSE(toast->parent());
}

TEST_F(PopupTest, AToastFitsItsBackgroundToEachText) {
  const auto toast = ToastMessage::create(std::string(59, 'w'));
  EXPECT_EQ(toast->getContent()->position(), (Vec2{640, static_cast<float>(768 * 0.3)}));
  const LocalizationLabel* label = toast->getMessageLabel();
  EXPECT_EQ(label->lineCount(), 1);
  // The sixtieth letter wraps the text, and the background then stops at a line width of 750 plus
  // a margin of 30.
  toast->setMessage(std::string(60, 'w'));
  EXPECT_GT(label->lineCount(), 1);
  EXPECT_FLOAT_EQ(toast->getContent()->width(), 750 + 30);

  toast->setMessage("hello");
  // The new language changes the label's text, and the background must follow without another
  // setMessage().
  Language::getInstance()->loadLanguage("bb");
  EXPECT_FLOAT_EQ(toast->getContent()->width(), label->width() + 30);
  toast->setMessage("");
  EXPECT_FLOAT_EQ(toast->getContent()->width(), 30);
}

TEST_F(PopupTest, NoticesDropInOneAfterAnotherWithTheirOwnPictures) {
  const std::string file = stage.writableDirectory() / "face.png";
  ASSERT_TRUE(engine::Image(10, 10, engine::color::kBlue).savePng(file));
  support::HttpServer server;
  server.reply("/face", *engine::files::read(file));
  constexpr Vec2 kPicture{240, 718};

  popups().showTopdown("first", "", server.url("/face"));
  popups().showTopdown("second");
  const TopdownMessage* banner = popups().getTopdown();
  ASSERT_TRUE(support::awaitHttpReplies());
  stage.run(1);
  EXPECT_EQ(banner->getContent()->worldBox().top(), 768);
  EXPECT_EQ(stage.colorAt(kPicture), engine::color::kBlue);
  EXPECT_EQ(banner->getMessageLabel()->worldBox().left(), 290);

  stage.run(4);
  EXPECT_EQ(banner->getMessageLabel()->string(), "second");
  // Both notices use the same banner and the second has no picture address, so the first one's
  // blue must be gone.
  EXPECT_NE(stage.colorAt(kPicture), engine::color::kBlue);
  // Unlike a toast, the banner does count as the top popup.
  EXPECT_EQ(popups().onTop(), banner);
  stage.run(4);
  EXPECT_FALSE(banner->parent());
}

}  // namespace
}  // namespace tarvo

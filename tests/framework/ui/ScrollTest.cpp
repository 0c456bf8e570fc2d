/*
 * Drags and throws a scroll view by simulated touches and checks offsets, speed, clipping and who
 * gets the touch. The fixture is itself the view's delegate: it journals "drag" and "rest" and
 * keeps the announced target in aim. Window and content give offsets from 0 at the bottom to 400 -
 * 2000 = -1600 at the top, and a drag downwards lowers the offset. settle() runs frames until the
 * view rests, so final offsets are read after it.
 */
#include "UiFixture.h"
#include "engine/scene/ColorLayer.h"
#include "framework/ui/scroll/ButtonIndicator.h"

namespace tarvo {
namespace {

/// A window of 400 by 400 in the middle of the screen, onto a column of 2000 seen from its bottom.
class ScrollTest : public UiFixture, public iScrollViewDelegate {
 protected:
  ScrollTest() {
    view->setPosition(kMiddle);
    view->setDirector(Direction::Vertical);
    view->setContentSize({400, 2000});
    view->setDelegate(this);
    stage.add(view);
  }
  // The stage outlives the fixture's own members, and the view would report its last stop to a delegate that
  // is already gone.
  ~ScrollTest() override { view->setDelegate(nullptr); }

  void scrollViewWillBeginDragging(iScrollView*) override { journal.emplace_back("drag"); }
  void scrollViewDidEndDragging(iScrollView*, Vec2, Vec2 target) override { aim = target.y; }
  void scrollViewEndDeceleration(iScrollView*) override { journal.emplace_back("rest"); }

  float offset() const { return view->getContentOffset().y; }
  void jumpTo(float y) {
    view->setContentOffset({0, y}, false);
    stage.step();
  }
  /// Gives the lowest offset on the way.
  float settle() {
    // Starts from the present offset, since the view may already rest; a lowest value below the
    // final one reveals an overshoot.
    float lowest = offset();
    EXPECT_TRUE(stage.runUntil([&] {
      lowest = std::min(lowest, offset());
      return !view->isDecelerating();
    }));
    return lowest;
  }
  /// Down by 200 points at 1200 a second, lifting with the last move.
  void flick(Vec2 from = kMiddle) { stage.drag(from, from - Vec2{0, 200}, 10); }

  Shared<iScrollView> view = iScrollView::create({400, 400});
  float aim = 0;
};

TEST_F(ScrollTest, AFlickCoastsAsFarAsFrictionAllows) {
  flick();
  settle();
  // 200 points by finger, then 1200 squared over twice the friction of 1500, which is 480, so the
  // view rests at -680.
  EXPECT_NEAR(offset(), -200 - 1200 * 1200 / (2 * 1500.0), 1);
  EXPECT_FLOAT_EQ(aim, offset());
  EXPECT_THAT(news(), ElementsAre("drag", "rest"));
}

TEST_F(ScrollTest, AFlickAtTheEndOvershootsAndReturns) {
  jumpTo(-1300);
  stage.drag(kMiddle, kMiddle - Vec2{0, 200}, 4);  // 3000 a second: it would end 2900 beyond
  // The throw starts at -1500 and the overshoot is cut to 29 points, so the lowest offset is -1629
  // before the view returns to -1600.
  EXPECT_NEAR(settle(), -1600 - 0.29 * 400 / 4, 0.5);
  EXPECT_EQ(offset(), -1600);

  jumpTo(-1300);
  flick();  // an overshoot too small for a bounce
  EXPECT_LT(settle(), -1600);
  EXPECT_EQ(offset(), -1600);
}

TEST_F(ScrollTest, AFingerThatCrawlsOrRestsBeforeLiftingThrowsNothing) {
  // Half a point a frame is 30 a second, too slow for a throw.
  stage.drag(kMiddle, kMiddle - Vec2{0, 20}, 40);
  settle();
  EXPECT_FLOAT_EQ(offset(), -20);

  stage.touchDown(kMiddle);
  for (const float down : {50, 100, 150}) {
    stage.step();
    stage.touchMove(kMiddle - Vec2{0, down});
  }
  // The three moves were fast, but this rest must wipe out their speed: the view stays at -20 -
  // 150 = -170.
  stage.run(0.5);
  stage.touchUp(kMiddle - Vec2{0, 150});
  settle();
  EXPECT_FLOAT_EQ(offset(), -170);
}

TEST_F(ScrollTest, MovesThatArriveInBurstsThrowAtTheFingersTrueSpeed) {
  stage.touchDown(kMiddle);
  for (int point = 0; point < 100; ++point) {
    // Ten moves of one point share a frame, which makes 10 * 60 = 600 a second. A speed taken from
    // the gaps within a burst would come out far too high.
    if (point % 10 == 0) stage.step();
    stage.touchMove(kMiddle - Vec2{0, static_cast<float>(point + 1)});
  }
  stage.touchUp(kMiddle - Vec2{0, 100});
  EXPECT_NEAR(view->getVolecity().y, -600, 1);
}

TEST_F(ScrollTest, TheRubberBandStiffensAndPullsBack) {
  stage.touchDown(kMiddle);
  stage.touchMove(kMiddle + Vec2{30, 100});
  stage.step();
  // Beyond the end the finger's 100 points move the view only 25, and the sideways 30 are ignored
  // in a vertical view.
  EXPECT_EQ(view->getContentOffset(), (Vec2{0, 100 * (200 - 100) / 400.0f}));
  stage.touchUp(kMiddle + Vec2{30, 100});
  settle();
  EXPECT_EQ(offset(), 0);

  view->setBounces(false);
  stage.touchDown(kMiddle);
  stage.touchMove(kMiddle + Vec2{0, 100});
  stage.step();
  EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollTest, ADragThatStartsOnAButtonScrollsAndATapClicks) {
  const auto button = addButton(view, "red", {200, 200}, {.onClick = note("click")});
  stage.tap(*button);
  EXPECT_THAT(news(), ElementsAre("click"));

  flick();
  // The button was pressed by the same touch and must be let go when the drag takes over.
  EXPECT_EQ(button->getState(), ControlState::Normal);
  settle();
  EXPECT_LT(offset(), -600);
  EXPECT_THAT(news(), ElementsAre("drag", "rest"));
}

TEST_F(ScrollTest, ATouchOnAButtonInAMovingListOnlyStopsIt) {
  // Covers the whole column, so a touch lands on it wherever the list has coasted to.
  addButton(view, "", {200, 1000}, {.size = {400, 2000}, .onClick = note("click")});
  flick();
  stage.step(5);
  const float caught = offset();
  stage.tap(kMiddle);
  stage.run(1);
  EXPECT_EQ(offset(), caught);
  EXPECT_THAT(news(), testing::Not(testing::Contains("click")));
}

TEST_F(ScrollTest, ADragAcrossTheListCanBeLeftToTheButton) {
  view->setSwallowOnDirection(true);
  addButton(view, "", {200, 200}, {.size = {400, 100}, .onClick = note("click")});
  // The list is vertical, so this drag is not its own; 100 points sideways still end on a button
  // 400 wide, which clicks.
  stage.drag(kMiddle, kMiddle + Vec2{100, 0});
  EXPECT_THAT(news(), ElementsAre("click"));

  stage.touchDown(kMiddle);
  stage.touchMove(kMiddle + Vec2{100, 0});
  stage.touchCancel(kMiddle);
  EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollTest, AButtonThatTheViewHidesCannotBeClicked) {
  // The window shows content from 0 to 400, so a button at 500 is clipped away above it.
  const auto button = addButton(view, "red", {200, 500}, {.onClick = note("click")});
  stage.tap(*button);
  EXPECT_THAT(news(), IsEmpty());
  EXPECT_EQ(button->getState(), ControlState::Normal);
}

TEST_F(ScrollTest, TheListRecoversWhenADragLosesItsButtonOrItsScene) {
  const auto button = addButton(view, "red", {200, 200});
  const std::vector<std::function<void()>> mishaps{
      [&] { button->enable(false); },
      [&] { button->removeFromParent(); },
      [&] {
        view->removeFromParent();
        stage.add(view);
      },
  };
  // Each round first puts back the button that the one before may have disabled or removed, then
  // breaks off a drag that has pulled the view past its end. The view must still come back to 0.
  for (const auto& mishap : mishaps) {
    button->enable(true);
    view->addChild(button);
    stage.touchDown(kMiddle);
    stage.touchMove(kMiddle + Vec2{0, 80});
    stage.step();
    mishap();
    stage.touchUp(kMiddle);
    stage.run(2);
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(offset(), 0);
  }
}

TEST_F(ScrollTest, NestedViewsShareDragsByDirection) {
  view->setSwallowOnDirection(true);
  iScrollView* strip = view->add(iScrollView::create({400, 100}));
  strip->setPosition({200, 200});
  strip->setDirector(Direction::Horizontal);
  strip->setContentSize({2000, 100});

  // The strip lies across the middle, so both views see this touch; its direction gives it to the
  // strip.
  stage.drag(kMiddle, kMiddle - Vec2{100, 0}, 5);
  stage.run(3);
  EXPECT_LT(strip->getContentOffset().x, -100);
  EXPECT_EQ(offset(), 0);

  flick();
  settle();
  EXPECT_LT(offset(), -600);
  EXPECT_FALSE(strip->isDragging());
}

TEST_F(ScrollTest, AnAnimatedOffsetArrivesHoweverFarItIs) {
  view->setContentSize({400, 20'000});
  // No way at all, a short one and one close to the limit of 400 - 20,000 = -19,600 must finish
  // within the same time.
  for (const float target : {0, -30, -19'000}) {
    view->setContentOffset({0, target}, true);
    stage.run(3.1);
    EXPECT_FALSE(view->isDecelerating());
    EXPECT_NEAR(offset(), target, 0.01);
  }
}

TEST_F(ScrollTest, TheIndicatorShowsDuringADragWhereTheViewIs) {
  const engine::Node* bar = view->getVerticalIndicator();
  stage.touchDown(kMiddle);
  stage.touchMove(kMiddle - Vec2{0, 300});
  stage.run(0.3);
  EXPECT_EQ(bar->opacity(), 255);
  // The window is a fifth of the content, so the bar is 400 / 5 = 80 long, and an offset of -300
  // puts it at 300 / 5 = 60.
  EXPECT_EQ(bar->boundingBox(), (engine::Rect{{391, 60}, {6, 80}}));
  EXPECT_EQ(view->getHorizontalIndicator()->opacity(), 0);
  stage.touchUp(kMiddle - Vec2{0, 300});
  stage.run(0.5);
  EXPECT_EQ(bar->opacity(), 0);
}

TEST_F(ScrollTest, ClipsToItsRectangleOrToRoundedCorners) {
  view->add(engine::ColorLayer::create(engine::color::kRed, {4000, 4000}))->setPosition({-2000, -2000});
  const auto shows = [&](Vec2 place) { return stage.colorAt(kMiddle + place) == engine::color::kRed; };
  EXPECT_TRUE(shows({195, 195}));
  EXPECT_FALSE(shows({205, 0}));

  view->setBorderRadius(50);
  // The corner's circle is centred at 150, 150; the point is 45 further each way, about 64 away
  // and so outside the radius of 50.
  EXPECT_FALSE(shows({195, 195}));
  EXPECT_TRUE(shows({195, 0}));
  EXPECT_FALSE(shows({205, 0}));

  view->setBorderRadius(0);
  // Mirrored and half as wide, the window reaches 100 to either side, and the clip must follow
  // despite the negative scale.
  view->setScale({-0.5f, 1});
  EXPECT_TRUE(shows({95, 195}));
  EXPECT_FALSE(shows({105, 0}));
  view->setClippingToBounds(false);
  EXPECT_TRUE(shows({105, 0}));
}

TEST_F(ScrollTest, ATabBarCentresTheButtonThatIsClicked) {
  const auto bar =
      ButtonIndicator::addIndicator(root(), {400, 60}, {640, 60}, Direction::Horizontal, 20, true);
  for (int i = 0; i < 8; ++i) bar->addButton(addButton(nullptr, "red", {}));
  bar->setOnchange([&](Button*) { journal.emplace_back("change"); });
  const Button& third = *bar->getButtons()[2];
  stage.tap(third);
  EXPECT_EQ(third.worldBox().center(), (Vec2{640, 60}));
  // Clicking the button that is already chosen reports no second change.
  stage.tap(third);
  EXPECT_THAT(news(), ElementsAre("change"));

  bar->removeAll();
  EXPECT_THAT(bar->getContainer()->children(), IsEmpty());
}

}  // namespace
}  // namespace tarvo

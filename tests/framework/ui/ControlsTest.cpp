/*
 * Plays touches on a stage and checks what the controls make of them: phases, clicks, states,
 * pictures and values. Callbacks write words into a shared journal, and news() hands over what was
 * written since the last look and empties it, so an expectation covers just the steps since the
 * one before. Touches are mostly placed relative to kMiddle, where the control under test usually
 * stands.
 */
#include "UiFixture.h"
#include "engine/core/Events.h"
#include "framework/core/EventNames.h"
#include "framework/ui/controls/BaseGroup.h"
#include "framework/ui/controls/Checkbox.h"
#include "framework/ui/controls/SlideBar.h"
#include "framework/ui/controls/TextField.h"
#include "framework/ui/scroll/iScrollView.h"

namespace tarvo {
namespace {

/// 100 by 100, and notes its phases by their codes.
class Pad : public ViewControl {
 public:
  explicit Pad(Journal& journal) : journal_(journal) {
    setContentSize({100, 100});
    for (int phase = 1; phase <= 64; phase *= 2) {
      addAction([&journal](ViewControl*,
                           TouchType type) { journal.push_back(std::to_string(static_cast<int>(type))); },
                static_cast<TouchType>(phase));
    }
  }

 private:
  void onDoubleClick(const engine::Touch&) override { journal_.emplace_back("double"); }

  Journal& journal_;
};

class ControlsTest : public UiFixture {
 protected:
  Pad* addPad() {
    Pad* pad = stage.add(engine::make<Pad>(journal));
    pad->setPosition(kMiddle);
    return pad;
  }
};

// The pad reaches 50 from its centre, so 10 is inside and 80 outside. A crossing is told before
// the move that made it: 16 then 4 on the way out, 8 then 2 on the way in. Letting go gives 32
// inside and 64 outside. The greatest distance stays 80 after the finger comes back, and an even
// diagonal counts as vertical.
TEST_F(ControlsTest, ADragOutAndBackFiresEachPhase) {
  Pad* pad = addPad();
  stage.touchDown(kMiddle);
  EXPECT_EQ(pad->getState(), ControlState::Highlighted);
  stage.touchMove(kMiddle + Vec2{10, 0});
  stage.touchMove(kMiddle + Vec2{80, 0});
  EXPECT_EQ(pad->getState(), ControlState::Normal);
  stage.touchMove(kMiddle);
  stage.touchUp(kMiddle);
  EXPECT_THAT(news(), ElementsAre("1", "2", "16", "4", "8", "2", "32"));
  EXPECT_EQ(pad->getMaxMoveDist(), 80);
  EXPECT_EQ(pad->getDragType(), Direction::Horizontal);

  stage.drag(kMiddle, kMiddle + Vec2{60, 60}, 1);
  EXPECT_THAT(news(), ElementsAre("1", "16", "4", "64"));
  EXPECT_EQ(pad->getDragType(), Direction::Vertical);
}

// The third value widens the left side: its edge moves from 50 to 80, so a tap at 70 hits there
// and misses on the right.
TEST_F(ControlsTest, PaddingGrowsTheTouchAreaOnItsOwnSide) {
  addPad()->setTouchPadding(0, 0, 30, 0);
  stage.tap(kMiddle + Vec2{70, 0});
  EXPECT_THAT(news(), IsEmpty());
  stage.tap(kMiddle - Vec2{70, 0});
  EXPECT_THAT(news(), ElementsAre("1", "32"));
}

TEST_F(ControlsTest, WhatCannotBeSeenOrIsDisabledTakesNoTouch) {
  // The parent is hidden last, since that would silence the pads of later turns too.
  const std::vector<std::function<void(Pad*)>> ways{
      [](Pad* pad) { pad->setVisible(false); },
      [](Pad* pad) { pad->setOpacity(0); },
      [](Pad* pad) { pad->enable(false); },
      [](Pad* pad) { pad->parent()->setVisible(false); },
  };
  for (const auto& silence : ways) {
    silence(addPad());
    stage.tap(kMiddle);
    EXPECT_THAT(news(), IsEmpty());
  }
}

// The pad ends at 50, so at 41 the finger is still on it and the limit of 40 alone drops the
// touch. That move is still told, but the return and the release are not.
TEST_F(ControlsTest, ATouchThatStraysTooFarIsDropped) {
  addPad()->setDistanceCancel(40);
  stage.touchDown(kMiddle);
  stage.touchMove(kMiddle + Vec2{41, 0});
  stage.touchMove(kMiddle);
  stage.touchUp(kMiddle);
  EXPECT_THAT(news(), ElementsAre("1", "2"));
}

TEST_F(ControlsTest, OnlyTwoQuickTapsCloseTogetherAreADoubleClick) {
  // The first case is a double click, and each of the others spoils it in one way: a pause of 0.5,
  // a gap of 35, or a first press held for 0.3.
  const struct {
    double held, pause;
    float apart;
    bool doubles;
  } cases[] = {{0.1, 0.2, 20, true}, {0.1, 0.5, 0, false}, {0.1, 0.2, 35, false}, {0.3, 0.1, 0, false}};
  addPad();
  for (const auto& one : cases) {
    // A second's rest keeps the last tap of one case from pairing with the first of the next.
    stage.run(1);
    stage.touchDown(kMiddle);
    stage.run(one.held);
    stage.touchUp(kMiddle);
    stage.run(one.pause);
    stage.tap(kMiddle + Vec2{one.apart, 0});
    EXPECT_EQ(news().back(), one.doubles ? "double" : "32")
        << one.held << " " << one.pause << " " << one.apart;
  }
}

TEST_F(ControlsTest, ClickCallbacksAllRunThoughTheFirstDestroysTheButton) {
  // A raw pointer is kept, since a counted one in the button's own callback would keep the button
  // alive.
  Button* button = addButton(root(), "red", kMiddle).get();
  button->setOnClick([button] { button->removeFromParent(); });
  button->setOnClick(note("second"));
  stage.tap(kMiddle);
  stage.tap(kMiddle);
  EXPECT_THAT(news(), ElementsAre("second"));
}

TEST_F(ControlsTest, APressZoomsUnlessThereIsAPictureForIt) {
  const auto button = addButton(root(), "red", kMiddle, {.effect = ButtonEffect::Zoom});
  stage.touchDown(kMiddle);
  stage.run(0.2);
  EXPECT_FLOAT_EQ(button->scale().x, 1.1f);
  stage.touchUp(kMiddle);
  stage.step(2);
  button->removeFromParent();
  EXPECT_FLOAT_EQ(button->scale().x, 1) << "removal must not freeze it half-way back";

  // The handle has kept the button alive outside the tree. From here a picture for the pressed
  // state takes the place of the zoom, so the scale stays 1.
  root()->addChild(button);
  button->setBackgroundImage("green", ControlState::Highlighted);
  stage.touchDown(kMiddle);
  stage.run(0.2);
  EXPECT_FLOAT_EQ(button->scale().x, 1);
  EXPECT_EQ(button->getBackground()->spriteFrame(), getSpriteFrame("green").get());
  stage.touchCancel(kMiddle);
  EXPECT_EQ(button->getBackground()->spriteFrame(), getSpriteFrame("red").get());
}

// The button tints color(), which is separate from the label's textColor(), so the yellow outlasts
// the greying.
TEST_F(ControlsTest, DisablingGreysTheLabelTooAndEnablingKeepsItsOwnColour) {
  const auto button = addButtonScale9(root(), "red", kMiddle, {.size = {300, 80}});
  const auto label = addLabel(button, "hello", middleOf(button), {.color = engine::color::kYellow});
  EXPECT_EQ(button->getBackground()->worldBox(), button->worldBox());
  button->enable(false);
  EXPECT_EQ(label->color(), engine::color::kGray);
  button->enable(true);
  EXPECT_EQ(label->color(), engine::color::kWhite);
  EXPECT_EQ(label->textColor(), engine::color::kYellow);
}

TEST_F(ControlsTest, ACheckboxTogglesAndShowsTheNodeOfItsState) {
  const auto box = addCheckBox(root(), "red", "green", kMiddle);
  const auto tick = addSprite(box, "green");
  box->addNodeForState(tick, ControlState::Selected);
  box->setOnChange([&](Checkbox*, bool checked) { journal.emplace_back(checked ? "on" : "off"); });
  EXPECT_FALSE(tick->isVisible());
  stage.tap(*box);
  EXPECT_TRUE(tick->isVisible());
  EXPECT_EQ(box->getBackground()->spriteFrame(), getSpriteFrame("green").get());
  stage.tap(*box);
  EXPECT_FALSE(tick->isVisible());
  EXPECT_THAT(news(), ElementsAre("on", "off"));
}

// Positions count from 0, so 1 is the second button, while 2 lies past the end and changes
// nothing. Passing true makes the button's own click run as well, before the group's callback.
// Tapping the button already chosen tells nothing, and the buttons outlive the group without
// calling it.
TEST_F(ControlsTest, AGroupSelectsOneButtonAtATime) {
  auto group = GroupButton::create();
  const auto first = addButton(root(), "red", {200, 200});
  const auto second = addButton(root(), "red", {400, 200}, {.onClick = note("own")});
  first->setName("first");
  second->setName("second");
  group->addButton(second);
  group->insertButton(first, 5);
  EXPECT_THAT(group->getButtons(), ElementsAre(first, second));
  group->setOnchange([&](Button* button) { journal.push_back(button->name()); });

  group->setFocusAtIndex(1);
  stage.tap(*first);
  stage.tap(*first);
  EXPECT_FALSE(second->isSelected());
  group->setFocusAtIndex(2);
  group->setFocusAtIndex(1, true);
  EXPECT_THAT(news(), ElementsAre("second", "first", "own", "second"));

  group = nullptr;
  stage.tap(*first);
  EXPECT_THAT(news(), IsEmpty());
}

// The track is 200 wide, so 80 left of its middle is 20 from its start, or 10 of 100; the fill
// would be 20 wide but is held at 40. Past the end the value stops at 100. With a maximum of 0
// there is no ratio to take, and the knob must rest at the start.
TEST_F(ControlsTest, ASlideBarFollowsTheFingerWithinItsTrack) {
  const auto bar = SlideBar::create(getSpriteFrame("red"), getSpriteFrame("green"), getSpriteFrame("red"));
  bar->setContentSize({200, 20});
  bar->setPosition(kMiddle);
  bar->setMaxValue(100);
  bar->setOnchange([&](SlideBar*, float value) { journal.push_back(std::to_string(std::lround(value))); });
  stage.add(bar);

  stage.tap(kMiddle - Vec2{80, 0});
  EXPECT_FLOAT_EQ(bar->getForceGround()->width(), 40) << "the fill is never below a fifth";
  stage.drag(kMiddle, kMiddle + Vec2{150, 0}, 1);
  EXPECT_THAT(news(), ElementsAre("10", "50", "100"));
  EXPECT_EQ(bar->getAnchorSprite()->position(), (Vec2{200, 10}));

  bar->setMaxValue(0);
  bar->setValue(0);
  EXPECT_EQ(bar->getAnchorSprite()->position(), (Vec2{0, 10}));
  EXPECT_FALSE(bar->getForceGround()->isVisible());
}

// The field gets 320 of the background's 400, four fifths. The journal is not read after the drag,
// so a touch announced there would show up before the tap's. The list may coast on, hence a bound
// in place of an exact offset.
TEST_F(ControlsTest, AFieldInAListTakesTheKeyboardOnATapButNotOnADrag) {
  iScrollView* list = stage.add(iScrollView::create({600, 400}));
  list->setPosition(kMiddle);
  list->setContentSize({600, 2000});
  const auto field = addEditboxWithFile(list, {300, 200}, {400, 60}, {.normal = "red"});
  EXPECT_EQ(field->getContentSize(), (Size{320, 60}));
  EXPECT_EQ(field->backgroundSprite()->getContentSize(), (Size{400, 60}));
  field->setOnReturn([&](engine::EditBox* box, engine::ReturnType) { journal.push_back(box->text()); });
  const auto touched =
      engine::events::listen(eventName::kEditboxTouchEvent, [&](auto&) { note("touched")(); });

  stage.drag(kMiddle, kMiddle - Vec2{0, 60}, 30);
  stage.run(1);
  EXPECT_FALSE(field->hasKeyboard());
  EXPECT_LE(list->getContentOffset().y, -60);

  stage.tap(*field);
  engine::Input::get().typeText("abc");
  stage.pressKey(engine::Key::Enter);
  EXPECT_THAT(news(), ElementsAre("touched", "abc"));

  field->setPlaceKeyHole("hello");
  Language::getInstance()->loadLanguage("bb");
  EXPECT_EQ(field->placeholder(), "Xin chào bạn");
}

}  // namespace
}  // namespace tarvo

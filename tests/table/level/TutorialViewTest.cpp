/*
 * Drives the tutorial overlay on a real stage and checks what a player would see: the queue of
 * tips, the shape of the bubble, and the hand, slide and arrow of the cue lesson. The fixture sets
 * screen size, scale, search paths and atlases first, then the language, the table, the overlay
 * and the tips, because each step reads what the earlier ones set. Touches travel from the stage
 * to the table view, from there to its delegate Screen, and on to the overlay. Time moves when a
 * test runs or steps the stage, so the expectations depend on the seconds run so far.
 */
#include "table/level/TutorialView.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/files/Files.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"
#include "framework/core/Language.h"
#include "framework/core/Scale.h"
#include "support/engine/Stage.h"
#include "table/view/BoardView.h"
#include "table/view/BoardViewDelegate.h"

namespace kavo {
namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using tarvo::fScale;

constexpr int kOverlayOrder = 1002;

/// Stands in for the level screen: it hands cue turns to the overlay, as that screen does.
class Screen : public BoardViewDelegate {
 public:
  // Turning is allowed while moving the cue ball is not, so a drag on the cloth ends up in
  // rotate(), which the drag test relies on.
  bool allowRotateCue() override { return true; }
  bool allowMoveCueBall() override { return false; }
  void moveCueBallToPoint(Vec2 /*point*/, bool /*final*/) override {}
  void moveBallToPoint(int /*ball*/, Vec2 /*point*/, bool /*final*/) override {}
  bool showGuide() override { return true; }
  void rotate(float /*degrees*/) override {
    ++turns;
    // The pointer is null until the fixture has put the overlay on the stage, so a turn before
    // that is counted and goes no further.
    if (tutorial) tutorial->onMoveCue();
  }
  float maxGuide() override { return 100; }

  TutorialView* tutorial = nullptr;
  // Lets a test tell a drag that did not reach the table from an overlay that did not react to it.
  int turns = 0;
};

/// The screen's geometry, pictures and texts as the game sets them up for a surface of this size, and the
/// table with the overlay and its five tips over it.
class TutorialFixture {
 public:
  explicit TutorialFixture(Size pixels, const std::string& language = "en") : stage(pixels) {
    // Has to come before the first fScale() and visible() below, as it sets the scale and the
    // design size that they work with.
    setUpScreen(pixels);
    tarvo::Language::getInstance()->loadLanguage(language);

    // The y axis points up, so this is fScale(50) below the centre of the screen.
    const Vec2 middle{visible().width / 2, visible().height / 2 - fScale(50)};
    auto board = BoardView::create(addTable(middle));
    if (!board) throw std::runtime_error("the table view needs its pictures");
    board->setPosition(middle);
    board->setDelegate(&screen);
    // The local variable hides the member of the same name; the member takes the pointer that the
    // stage returns.
    this->board = stage.add(board);

    auto overlay = TutorialView::create(this->board);
    overlay->setPosition(visible().center());
    tutorial = stage.add(overlay, kOverlayOrder);
    screen.tutorial = tutorial;
    // Comes last because the tips need the table's position and the loaded language.
    addTips();
  }

  static Size visible() { return engine::visibleSize(); }
  /// Saves what the screen shows when a folder for pictures is named in KAVO_SHOTS.
  void look(const std::string& name) {
    const char* folder = std::getenv("KAVO_SHOTS");
    if (!folder) return;
    const std::string language = tarvo::Language::getInstance()->getLanguage();
    // Width and language are part of the name so that the runs of the layout test do not overwrite
    // each other's pictures.
    stage.screenshot(std::string(folder) + "/tutorial-" + std::to_string(int(visible().width)) + "-" +
                     language + "-" + name + ".png");
  }
  /// Where the overlay's own point lies on the screen.
  Vec2 onScreen(Vec2 point) const { return tutorial->worldPoint(point); }

  support::Stage stage;
  Screen screen;
  BoardView* board = nullptr;
  TutorialView* tutorial = nullptr;

 private:
  static void setUpScreen(Size pixels) {
    // Of the sizes used here, 854 takes the 800 set, while 1280 and 2340 take the 1280 set.
    const std::string folder = pixels.width > 900 ? "1280" : "800";
    const Size design = folder == "1280" ? Size{1280, 768} : Size{800, 480};
    engine::view().setDesignSize(pixels);
    engine::view().setContentScale(std::max(design.width / pixels.width, design.height / pixels.height));
    // The larger ratio belongs to the tighter side. For 854x480 the ratios are about 1.5 and 1.6,
    // so the height decides; for 2340x1080 they are about 0.55 and 0.71, and the height decides
    // again.
    tarvo::setScaleCoordinate(std::max(1280 / pixels.width, 768 / pixels.height));
    engine::files::addSearchPath("ogg.bundle");
    for (const char* place :
         {"/plist", "/public", "/table", "/setting", "/popup", "/ingame", "/balls", "/loadding", "/cue"}) {
      engine::files::addSearchPath("game.bundle/" + folder + place);
    }
    engine::files::addSearchPath("data");
    engine::files::addSearchPath("game.bundle/spine");
    // Frames of another screen size stay cached between the tests of one process.
    engine::frames::dropAll();
    // The atlases are named without a folder, so the search paths above must be in place for the
    // set of this screen size to be found.
    for (const char* atlas :
         {"ingame_image.plist", "control.plist", "number_image.plist", "tutorial_image.plist"}) {
      engine::frames::loadAtlas(atlas);
    }
  }

  /// The table's picture in two mirrored halves, as large as the screen allows; gives its scale.
  float addTable(Vec2 middle) {
    const auto left = engine::Sprite::create("table_capdo2.png");
    const auto right = engine::Sprite::create("table_capdo2.png");
    // The scale of 1 lets the constructor go on to its own check of the table view, which reports
    // missing pictures by throwing.
    if (!left || !right) return 1;
    const Size half = left->getContentSize();
    // The width left after the margins is shared by two halves, hence the division by 2; the
    // height is not shared. The smaller factor keeps the picture within both limits.
    const float scale = std::min((visible().width - fScale(176)) / 2 / half.width,
                                 (visible().height - fScale(142)) / half.height);
    for (const auto& side : {left, right}) {
      side->setScale(scale);
      side->setPosition(middle);
      stage.add(side, -1);
    }
    // Both halves sit at the same point. Anchored at its right edge and at its left edge, they
    // meet there, and the flip makes the second the mirror image of the first.
    left->setAnchor({1, 0.5f});
    right->setAnchor({0, 0.5f});
    right->setFlippedX(true);
    return scale;
  }

  void addTips() {
    const Size screen = visible();
    const Vec2 table = board->position();
    // The index in this list is the tip's id, so text(4) in the tests is the tip about the hole.
    // That one is placed from the table's position, the others from the edges or the middle of the
    // screen.
    const std::pair<const char*, Vec2> tips[] = {
        {"text_tutorial_ball_eat", {fScale(270), screen.height - fScale(105)}},
        {"text_tutorial_star", {screen.width / 2 + fScale(136), screen.height - fScale(105)}},
        {"text_tutorial_turn", {screen.width - fScale(210), screen.height - fScale(105)}},
        {"text_tutorial_rollback", {screen.width - fScale(48), fScale(180)}},
        {"text_tutorial_hole", {table.x + fScale(445), table.y + fScale(220)}},
    };
    for (int id = 0; id < 5; ++id) {
      tutorial->addTutorial(id, tips[id].second, tarvo::translate(tips[id].first));
    }
  }
};

class TutorialViewTest : public testing::Test, public TutorialFixture {
 protected:
  TutorialViewTest() : TutorialFixture({1280, 768}) {}

  // An empty string means that no bubble exists yet or that it is hidden; the label may still hold
  // the last text, so it is not read then.
  std::string shownText() const {
    const engine::Node* bubble = tutorial->getBubble();
    return bubble && bubble->isVisible() ? tutorial->getLabel()->string() : "";
  }
  std::string text(int id) const { return tutorial->getTutorial(id)->getText(); }
};

TEST_F(TutorialViewTest, QueuedTipsComeUpOneASlotApartAndEachOnlyOnce) {
  // Three slots of about 4 s follow: tip 0 at once, the repeated 0 from 4 s, and tip 4 from 8 s.
  for (int id : {0, 0, 4}) tutorial->addTutorialNeedShow(id);
  tutorial->showTutorial();
  stage.step();
  EXPECT_EQ(shownText(), text(0));
  EXPECT_TRUE(tutorial->isBusy());

  // A second start while the first slot runs changes nothing.
  stage.run(1);
  tutorial->showTutorial();
  EXPECT_EQ(shownText(), text(0));
  // Now 3.9 s in: the first tip has gone at 3.7 s, but its slot is not over.
  stage.run(2.9);
  EXPECT_EQ(shownText(), "") << "a tip stays up for 3.7 s of its slot";

  // The second 0 was shown already: its slot passes with nothing.
  stage.run(0.2);
  // At 4.1 s the repeated 0 has left the queue without a bubble, so just the 4 is still waiting.
  EXPECT_EQ(shownText(), "");
  EXPECT_THAT(tutorial->getNeedShow(), testing::ElementsAre(4));
  stage.run(4);
  EXPECT_EQ(shownText(), text(4));
  EXPECT_THAT(tutorial->getNeedShow(), testing::IsEmpty());
  // This brings the time to 12.2 s, past the end of the third slot at about 12 s.
  stage.run(4.1);
  EXPECT_FALSE(tutorial->isBusy());

  // An unknown tip takes its slot too, and a reset makes the shown ones showable again.
  tutorial->reset();
  for (int id : {9, 4}) tutorial->addTutorialNeedShow(id);
  tutorial->showTutorial();
  // The slot of the unknown 9 lasts until about 4 s, so tip 4 is missing at 3.9 s and up at 4.1 s.
  stage.run(3.9);
  EXPECT_EQ(shownText(), "");
  stage.run(0.2);
  EXPECT_EQ(shownText(), text(4));
}

TEST_F(TutorialViewTest, ATipRegisteredAgainReplacesTheEarlierOne) {
  tutorial->addTutorial(1, {100, 100}, "first");
  tutorial->showTutorial(1);
  tutorial->addTutorial(1, {200, 200}, "second");
  // The replacement starts out as not shown, so it can come up although the tip with this id was
  // shown a moment ago.
  ASSERT_FALSE(tutorial->getTutorial(1)->getShow());
  tutorial->showTutorial(1);
  EXPECT_EQ(tutorial->getLabel()->string(), "second");
  EXPECT_EQ(tutorial->getBubble()->position(), (Vec2{200, 200}));
}

TEST_F(TutorialViewTest, TheBubbleHangsBelowAPointInTheUpperHalfAndStandsAboveOneInTheLowerHalf) {
  const float half = visible().height / 2;
  const struct {
    float y;
    // The middle itself counts as the upper half; one unit lower the bubble changes sides.
    bool hangs;
  } cases[] = {{half, true}, {half + 100, true}, {half - 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    tutorial->setContentTutorial({640, c.y}, "Short");
    stage.run(0.5);
    const Rect box = tutorial->getBox()->worldBox();
    const Rect pointer = tutorial->getPointer()->worldBox();
    // The content is placed in the overlay's own coordinates while the boxes are in world
    // coordinates, so the point is converted before they are compared.
    const Vec2 point = onScreen({640, c.y});
    EXPECT_EQ(tutorial->getPointer()->isFlippedY(), !c.hangs);
    if (c.hangs) {
      EXPECT_LT(box.top(), point.y);
      // The pointer sticks out of the box towards the point but does not pass it: box top, then
      // pointer top, then the point, going up. The other branch is the same upside down.
      EXPECT_GT(pointer.top(), box.top());
      EXPECT_LE(pointer.top(), point.y);
    } else {
      EXPECT_GT(box.bottom(), point.y);
      EXPECT_LT(pointer.bottom(), box.bottom());
      EXPECT_GE(pointer.bottom(), point.y);
    }
    EXPECT_NEAR(point.x, pointer.center().x, fScale(50)) << "the pointer sits near the point";
  }
}

TEST_F(TutorialViewTest, TheBoxIsAtLeastItsOwnHeightAndGrowsWithTheText) {
  tutorial->setContentTutorial({640, 200}, "One line");
  EXPECT_FLOAT_EQ(tutorial->getBox()->height(), fScale(134));
  // The bubble is 30 units taller than the box at its smallest height.
  EXPECT_FLOAT_EQ(tutorial->getBubble()->height(), fScale(134 + 30));

  std::string lines = "A tip long enough to wrap over many lines";
  // Doubling three times gives eight copies of the sentence.
  for (int i = 0; i < 3; ++i) lines += lines;
  tutorial->setContentTutorial({640, 200}, lines);
  const engine::Label& label = *tutorial->getLabel();
  // Without enough lines the box could stay at its least height, and the check of its growth would
  // mean nothing.
  ASSERT_GT(label.lineCount(), 4);
  // The label is centred in the box, so the extra 56 leave 28 above the text and 28 below it.
  EXPECT_FLOAT_EQ(tutorial->getBox()->height(), label.height() + fScale(56));
  EXPECT_EQ(label.position(), tutorial->getBox()->getContentSize().center());
}

TEST_F(TutorialViewTest, TheCueLessonStrokesDownTheSlideAndTheArrowBouncesAtTheTopRightPocket) {
  // The lesson is already running once the fixture is built; no test has to start it.
  EXPECT_EQ(tutorial->getActionIndex(), TutorialView::kTurnCue);
  const engine::Sprite& hand = *tutorial->getHand();
  const engine::Sprite& arrow = *tutorial->getArrow();
  ASSERT_TRUE(hand.isVisible() && tutorial->getSlide()->isVisible() && arrow.isVisible());

  const Rect table = board->worldBox();
  const Vec2 pocket{table.right() + fScale(17), table.top() + fScale(23)};
  // The starting values lie beyond any position on the screen, so the first frame replaces them
  // all.
  float handLow = 1e9, handHigh = -1e9, arrowLow = 1e9, arrowHigh = -1e9;
  for (int frame = 0; frame < 150; ++frame) {
    stage.step();
    handLow = std::min(handLow, hand.worldBox().center().y);
    handHigh = std::max(handHigh, hand.worldBox().center().y);
    arrowLow = std::min(arrowLow, arrow.worldBox().center().y);
    arrowHigh = std::max(arrowHigh, arrow.worldBox().center().y);
    EXPECT_NEAR(arrow.worldBox().center().x, pocket.x, 0.01);
  }
  // The hand's whole stroke is 110 + 92 = 202 units long.
  EXPECT_NEAR(handHigh - handLow, fScale(110 + 92), 1);
  // The arrow swings 8 units either way, 16 in all, and its x stays at the pocket's.
  EXPECT_NEAR(arrowLow, pocket.y - fScale(8), 0.5);
  EXPECT_NEAR(arrowHigh, pocket.y + fScale(8), 0.5);
  look("cue");
  // The fingertip runs along the slide picture.
  const Rect slide = tutorial->getSlide()->worldBox();
  // The hand is not rotated in this lesson, and the left edge of its box is taken as the
  // fingertip.
  const float fingertip = hand.worldBox().left();
  EXPECT_TRUE(fingertip > slide.left() && fingertip < slide.right()) << fingertip;
}

TEST_F(TutorialViewTest, DraggingOnTheTableTurnsTheCueThroughTheOverlayAndMovesOnToThePowerBar) {
  const Vec2 cloth = board->worldBox().center();
  // A downward drag, 200 to the right of the middle. The overlay lies above the table, so a turn
  // is counted only if the touch gets through to the view below.
  stage.drag(cloth + Vec2{200, 100}, cloth + Vec2{200, -100});
  ASSERT_GT(screen.turns, 0) << "the table got the drag";
  EXPECT_EQ(tutorial->getActionIndex(), TutorialView::kPullPower);
  EXPECT_FALSE(tutorial->getSlide()->isVisible());

  // The hand now strokes the power bar, which is pulled downwards.
  const engine::Sprite& hand = *tutorial->getHand();
  stage.step();
  const Vec2 start = hand.position();
  stage.run(0.6);
  EXPECT_FLOAT_EQ(hand.position().x, fScale(99));
  EXPECT_LT(hand.position().y, start.y);
  look("power");

  // Started once: the same call again changes nothing, and a later turn of the cue only hides the slide.
  const Vec2 before = hand.position();
  EXPECT_FALSE(tutorial->switchAction(TutorialView::kPullPower));
  EXPECT_EQ(hand.position(), before);
  // The slide is made visible by hand, since it is hidden by now and the next turn would have
  // nothing to hide.
  tutorial->getSlide()->setVisible(true);
  stage.drag(cloth + Vec2{200, -100}, cloth + Vec2{200, 100});
  EXPECT_FALSE(tutorial->getSlide()->isVisible());
  EXPECT_EQ(tutorial->getActionIndex(), TutorialView::kPullPower);
}

TEST_F(TutorialViewTest, AfterAFoulTheHandPointsAtTheRollbackButtonWithPulsingRings) {
  ASSERT_TRUE(tutorial->switchAction(TutorialView::kShowRollback));
  EXPECT_FALSE(tutorial->switchAction(TutorialView::kShowRollback));
  const engine::Sprite& hand = *tutorial->getHand();
  EXPECT_FLOAT_EQ(hand.rotation(), 120);
  stage.run(0.55);
  look("rollback");
  const auto& rings = tutorial->getFocusRings();
  ASSERT_EQ(rings.size(), 3u);
  // The fingertip, which the rings surround, lands on the rollback button.
  const Rect button{{visible().width - fScale(48 + 37), fScale(147 - 37.5f)}, tarvo::fScales(74, 75)};
  const Vec2 fingertip = rings[0]->worldBox().center();
  EXPECT_TRUE(button.contains(fingertip)) << fingertip.x << ", " << fingertip.y;
  for (const auto& ring : rings) EXPECT_TRUE(ring->isVisible());

  // The rings grow and fade, and come back for the next stroke.
  stage.run(0.25);
  // The times add up from the start of the action: fading at 0.8 s, opaque again at about 1.0 s,
  // hidden at 1.6 s, and back at 2.1 s.
  EXPECT_LT(rings[0]->opacity(), 200);
  EXPECT_GT(rings[2]->scale().x, 1.1f);
  stage.run(0.21);
  EXPECT_GT(rings[0]->opacity(), 240);
  stage.run(0.6);
  EXPECT_FALSE(rings[0]->isVisible()) << "hidden while the hand moves again";
  stage.run(0.5);
  EXPECT_TRUE(rings[0]->isVisible());
  EXPECT_EQ(tutorial->getFocusRings().size(), 3u) << "the rings are made once";

  ASSERT_TRUE(tutorial->switchAction(TutorialView::kRollbackPressed));
  EXPECT_FALSE(hand.isVisible());
  for (const auto& ring : rings) EXPECT_FALSE(ring->isVisible());
}

TEST_F(TutorialViewTest, AStrikePutsTheLessonAwayAndAResetLetsItStartAgain) {
  tutorial->onKickActionCue();
  stage.run(1);
  EXPECT_FALSE(tutorial->getHand()->isVisible());
  EXPECT_FALSE(tutorial->getSlide()->isVisible());
  EXPECT_FALSE(tutorial->getArrow()->isVisible());
  EXPECT_FALSE(tutorial->getHand()->hasActions());
  EXPECT_FALSE(tutorial->getArrow()->hasActions());

  // This action was started with the overlay, and a strike does not clear that; reset() does.
  EXPECT_FALSE(tutorial->switchAction(TutorialView::kTurnCue));
  tutorial->reset();
  EXPECT_TRUE(tutorial->switchAction(TutorialView::kTurnCue));
  EXPECT_TRUE(tutorial->getHand()->isVisible() && tutorial->getSlide()->isVisible() &&
              tutorial->getArrow()->isVisible());
  EXPECT_EQ(tutorial->getHand()->rotation(), 0);
}

bool inside(const Rect& inner, const Rect& outer) {
  // Two opposite corners are enough, because both rectangles have sides parallel to the axes.
  return outer.contains(inner.origin) && outer.contains({inner.right(), inner.top()});
}

/// Every tip at every screen size and in each language: on screen, its text inside its box.
class TutorialLayoutTest : public testing::TestWithParam<std::tuple<Size, const char*>>,
                           public TutorialFixture {
 protected:
  // The parameter is set before the test object is built, so it can be read here.
  TutorialLayoutTest() : TutorialFixture(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
};

TEST_P(TutorialLayoutTest, EveryTipFitsOnTheScreen) {
  const Rect screen{{}, visible()};
  for (int id = 0; id < 5; ++id) {
    SCOPED_TRACE(id);
    tutorial->showTutorial(id);
    stage.run(0.5);
    const Rect box = tutorial->getBox()->worldBox();
    const Rect pointer = tutorial->getPointer()->worldBox();
    EXPECT_TRUE(inside(box, screen)) << box.left() << " " << box.right();
    EXPECT_TRUE(inside(pointer, screen));
    EXPECT_GE(pointer.left(), box.left());
    EXPECT_LE(pointer.right(), box.right());
    const engine::Label& label = *tutorial->getLabel();
    // rfind with position 0 looks at the start of the string alone. The keys of all five tips
    // begin with "text_", so an untranslated one is caught here.
    EXPECT_NE(label.string().rfind("text_", 0), 0u) << "a raw key";
    EXPECT_LE(label.textSize().width, label.width());
    // With the text in the middle of the box, this leaves at least 20 units above it and below it.
    EXPECT_LE(label.textSize().height, tutorial->getBox()->height() - fScale(40));
    look("tip" + std::to_string(id));
  }
}

std::string screenName(const testing::TestParamInfo<TutorialLayoutTest::ParamType>& info) {
  const Size size = std::get<0>(info.param);
  // Test names may hold letters, digits and underscores, so the sizes are cut to whole numbers:
  // "854x480_vi".
  return std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)) + "_" +
         std::get<1>(info.param);
}

// Three sizes times two languages make six runs, each going through all five tips.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialLayoutTest,
                         testing::Combine(testing::Values(Size{1280, 768}, Size{854, 480}, Size{2340, 1080}),
                                          testing::Values("en", "vi")),
                         screenName);

}  // namespace
}  // namespace kavo

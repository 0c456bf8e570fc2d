/*
 * Checks labels, pictures, actions and counters by what they show: strings, sizes, places and, for
 * the render image, the colour on the stage. Labels made with no parent live as long as the test's
 * handle, which lets a test drop one while a language change or a countdown may still want it. Two
 * suites share one fixture under different names.
 */
#include "UiFixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Events.h"
#include "engine/core/Utf8.h"
#include "engine/scene/ColorLayer.h"
#include "framework/core/EventNames.h"
#include "framework/ui/LabelFit.h"
#include "framework/ui/display/FunctionInterval.h"
#include "framework/ui/display/LabelCounter.h"
#include "framework/ui/display/LabelScore.h"
#include "framework/ui/display/RenderImage.h"

namespace tarvo {
namespace {

using testing::EndsWith;
using testing::StartsWith;

using DisplayTest = UiFixture;
using CounterThreadsTest = UiFixture;

// "hello" is a key into the language, while a key it does not know is shown as it stands. The
// capitals must reach accented letters too.
TEST_F(DisplayTest, ALabelFollowsTheLanguageInItsCase) {
  const auto label = addLabel(nullptr, "hello", {}, {.stringCase = StringCase::Upper});
  const auto unknown = addLabel(nullptr, "no such key", {});
  addLabel(nullptr, "hello", {});  // gone at once, and must hear nothing
  EXPECT_EQ(label->string(), "HELLO");
  Language::getInstance()->loadLanguage("bb");
  EXPECT_EQ(label->string(), "XIN CHÀO BẠN");
  EXPECT_EQ(unknown->string(), "no such key");
}

TEST_F(DisplayTest, AMissingPictureGivesNoNodeAndAnEmptyNameAnEmptyOne) {
  EXPECT_FALSE(addSprite(root(), "missing.png"));
  EXPECT_FALSE(addScale9Sprite(root(), "missing.png", {}, {10, 10}));
  EXPECT_FALSE(addButton(root(), "missing.png", {}));
  EXPECT_FALSE(addImageView(root(), "missing.png", {}, {}));
  EXPECT_THAT(root()->children(), IsEmpty());
  EXPECT_TRUE(addSprite(root(), ""));
  EXPECT_TRUE(addImageView(root(), "", {}, {}));
}

TEST_F(DisplayTest, AnImageViewFitsEachPictureToItsDisplaySize) {
  addPicture("tall", 50, 80, engine::color::kRed);
  // The picture is 50 by 80 and keeps its shape. A width decides first, so 100 doubles it to 100
  // by 160 and the 7 is ignored. With no width, a height of 40 halves it, and with neither it
  // keeps its own size.
  const std::pair<Size, Size> cases[] = {{{100, 7}, {100, 160}}, {{0, 40}, {25, 40}}, {{0, 0}, {50, 80}}};
  for (const auto& [display, shown] : cases) {
    const auto view = addImageView(nullptr, "red", {}, display);
    view->setPicture("tall");
    EXPECT_EQ(view->boundingBox().size, shown);
  }
}

TEST_F(DisplayTest, TrimmingCutsWholeLettersAndKeepsAtLeastSeven) {
  const auto trimmed = [](const std::string& text, float width) {
    auto label = addLabel(nullptr, text, {});
    trim(label.get(), width);
    // Each load names a new language, so the label hears of a change and must not go back to its
    // full text.
    Language::getInstance()->loadLanguage(Language::getInstance()->getLanguage() + "x");
    return label;
  };
  // "Nguyễn " is seven letters with its space, the least that is kept, and "Nguyễn" alone has six
  // and is left whole. The last check allows a width from 170 to 200.
  const std::string name = "Nguyễn Thị Ánh Tuyết Mai";
  EXPECT_EQ(trimmed(name, 1000)->string(), name);
  EXPECT_EQ(trimmed(name, 1)->string(), "Nguyễn ...");
  EXPECT_EQ(trimmed("Nguyễn", 1)->string(), "Nguyễn");
  const auto label = trimmed(name, 200);
  EXPECT_THAT(label->string(), EndsWith("..."));
  EXPECT_NEAR(label->width(), 185, 15);
}

// The label serves as the measure, so it must come out with its own text and size. The filler
// stands where letters were dropped, and the result has to fill 120 to 150 of the 150.
TEST_F(DisplayTest, ATextIsShortenedToItsLabelAtEitherEndOrInTheMiddle) {
  const auto label = addLabel(nullptr, "kept", {}, {.dimensions = {150, 40}});
  const std::string text = "Ánh Tuyết đến từ Hà Nội";
  EXPECT_EQ(getStringFromLabel(label.get(), "fits"), "fits");
  const std::tuple<FillerPosition, const char*, const char*> cases[] = {
      {FillerPosition::Start, "~", "Nội"},
      {FillerPosition::Middle, "Ánh", "Nội"},
      {FillerPosition::End, "Ánh", "~"}};
  for (const auto& [position, start, end] : cases) {
    const std::string shortened = getStringFromLabel(label.get(), text, "~", position);
    EXPECT_THAT(shortened, testing::AllOf(StartsWith(start), EndsWith(end)));
    EXPECT_TRUE(engine::utf8::isValid(shortened));
    EXPECT_NEAR(addLabel(nullptr, shortened, {})->width(), 135, 15);
  }
  EXPECT_EQ(label->string(), "kept");
  EXPECT_EQ(label->dimensions(), (Size{150, 40}));
}

TEST_F(DisplayTest, AScoreShowsItsLastDigitsWithLeadingZeros) {
  const auto score = LabelScore::create({300, 40}, 6, 30);
  for (const auto& [value, expected] : {std::pair{123u, "000123"}, {1234567u, "234567"}}) {
    score->setScore(value);
    // Each digit has a slot of 300 / 6 = 50, so its position divided by 50 gives its place
    // whatever the order of the children. A slot left unfilled stays a blank.
    std::string shown(6, ' ');
    for (const auto& digit : score->children()) {
      shown.at(static_cast<size_t>(digit->position().x / 50)) =
          dynamic_cast<engine::Label&>(*digit).string()[0];
    }
    EXPECT_EQ(shown, expected);
  }
}

// With no duration there must still be a call with 1, or code waiting for the end would never hear
// of it. The node is moved before the report, so at 0.5 it stands at 50.
TEST_F(DisplayTest, AStepActionReportsItsProgressEvenWithNoDuration) {
  for (const float seconds : {0.5f, 0.0f}) {
    double last = 0;
    stage.add(engine::Node::create())
        ->run(FunctionInterval::create(engine::act::moveTo(seconds, {100, 0}),
                                       [&](engine::Node* node, double done) {
                                         EXPECT_NEAR(node->position().x, 100 * done, 0.01);
                                         last = done;
                                       }));
    stage.run(0.6);
    EXPECT_EQ(last, 1);
  }
}

TEST_F(DisplayTest, ARenderImageChangesOnlyOnRequestOrOnTheAppsReturn) {
  const auto content = engine::ColorLayer::create(engine::color::kRed);
  RenderImage* image = stage.add(RenderImage::create({200, 200}));
  image->setPosition(kMiddle);
  image->setContent(content);
  EXPECT_TRUE(content->isRunning());
  image->render();
  EXPECT_EQ(stage.colorAt(kMiddle), engine::color::kRed);

  // The content goes on running, but its new colour reaches the stage only with the foreground
  // event.
  content->setColor(engine::color::kBlue);
  EXPECT_EQ(stage.colorAt(kMiddle), engine::color::kRed);
  engine::events::announce(eventName::kComeToForeground);
  EXPECT_EQ(stage.colorAt(kMiddle), engine::color::kBlue);
  image->removeFromParent();
  EXPECT_FALSE(content->isRunning());
}

// The restart comes while the first countdown has about two seconds left. The three seconds at the
// end give a second time-out the chance to show itself.
TEST_F(CounterThreadsTest, CountsDownAndTimesOutOnceAfterARestart) {
  const auto counter = LabelCounter::createWithSystemFont("%d s", font::kRegular, 20);
  counter->setOnTimeOut([&](LabelCounter* sender) { journal.push_back("over at " + sender->string()); });
  const auto reaches = [&](const char* text) {
    return stage.waitUntil([&] { return counter->string() == text; });
  };

  counter->setTime(3);
  EXPECT_EQ(counter->string(), "3 s");
  ASSERT_TRUE(reaches("2 s"));
  counter->setTime(2);
  for (const char* text : {"1 s", "0 s"}) {
    stage.run(1.1);
    ASSERT_TRUE(reaches(text));
  }
  stage.run(3);
  EXPECT_THAT(news(), ElementsAre("over at 0 s"));
}

TEST_F(CounterThreadsTest, ShowsAClockOrAnyPatternSafelyAndMayGoWhileCounting) {
  // Given to printf as it stands, this pattern would use arguments nobody passed, and %n would
  // write through one.
  auto counter = LabelCounter::createWithSystemFont("%d %s%s%n", font::kRegular, 20);
  counter->setTime(5);
  EXPECT_THAT(counter->string(), StartsWith("5 "));
  counter->setTimeFormater(true);
  // 3725 is 1 * 3600 + 2 * 60 + 5 seconds.
  counter->setTime(3725);
  EXPECT_EQ(counter->string(), "01 : 02 : 05");
  counter = nullptr;
  stage.run(2);
}

}  // namespace
}  // namespace tarvo

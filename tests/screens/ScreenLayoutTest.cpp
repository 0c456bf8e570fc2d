// The title and the map at the screen sizes that phones have, in both languages: everything in view, nothing
// on top of anything else. With KAVO_SHOTS set the pictures are kept there to be looked at.
#include "screens/ScreenFixture.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapItem.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ButtonLogin.h"
#include "screens/splash/SplashScreen.h"

namespace kavo {
namespace {

struct Look {
  engine::Size pixels;
  int language;
};

// Makes names such as 854x480_vi. They serve both as picture names and as names of the test's
// instances, so they must differ from each other and hold nothing but letters, digits and
// underscores.
std::string nameOf(const Look& look) {
  return std::to_string(static_cast<int>(look.pixels.width)) + "x" +
         std::to_string(static_cast<int>(look.pixels.height)) +
         (look.language == GameManager::kVietnamese ? "_vi" : "_en");
}

class ScreenLayoutTest : public ScreenFixture, public testing::WithParamInterface<Look> {
 protected:
  // The size has to be known here, since the base builds the stage with it; the language waits
  // until the game runs.
  ScreenLayoutTest() : ScreenFixture(GetParam().pixels) {}

  // Two opposite corners of an upright box inside the screen mean that the whole box is inside.
  static void expectInView(const engine::Node& node, const std::string& what) {
    const engine::Rect screen{{}, engine::visibleSize()};
    const engine::Rect box = node.worldBox();
    EXPECT_TRUE(screen.contains(box.origin) &&
                screen.contains(box.origin + engine::Vec2{box.size.width, box.size.height}))
        << what;
  }
  // Compares bounding boxes, so even the transparent margins of two pictures may not overlap.
  static void expectApart(const engine::Node& a, const engine::Node& b, const std::string& what) {
    EXPECT_FALSE(a.worldBox().intersects(b.worldBox())) << what;
  }
  static void expectWithin(const engine::Node& inner, const engine::Node& outer, const std::string& what) {
    const engine::Rect in = inner.worldBox();
    const engine::Rect out = outer.worldBox();
    EXPECT_TRUE(out.contains(in.origin) &&
                out.contains(in.origin + engine::Vec2{in.size.width, in.size.height}))
        << what;
  }
};

TEST_P(ScreenLayoutTest, TheTitleAndTheMapFitTheScreen) {
  shell.networkAvailable = true;  // for the video offer
  startGame();
  // Set while the title is already on screen, so its texts have to follow a change of language in
  // place.
  manager().setLanguage(GetParam().language);
  SplashScreen* splash = shown<SplashScreen>();
  ASSERT_TRUE(splash);
  for (const double moment : {1.0, 2.6}) {
    // Moments count from the first screen's start, not from here, so the time that the launch took
    // does not shift the pictures. The second round runs the 1.6 seconds between 1.0 and 2.6, and
    // the names carry tenths: 10 and 26.
    stage.run(firstScreenAt + moment - engine::clock::now());
    keepPicture("splash_intro_" + std::to_string(static_cast<int>(moment * 10)) + "_" + nameOf(GetParam()));
  }
  // Asks for both rest and place: an area without actions could also be one that has not begun to
  // come in.
  ASSERT_TRUE(stage.runUntil(
      [&] { return !splash->getLoginArea()->hasActions() && splash->getLoginArea()->position().y > 0; }, 8));
  stage.run(1);
  keepPicture("splash_" + nameOf(GetParam()));
  const engine::Node& play = *splash->getPlayButton()->getButton();
  const engine::Node& connect = *splash->getFacebookButton();
  for (const engine::Node* node :
       {&play, &connect, static_cast<const engine::Node*>(splash->getLanguageButton())}) {
    expectInView(*node, "a splash button");
  }
  expectApart(play, connect, "play and connect");
  expectWithin(*splash->getPlayButton()->getLabel(), play, "the play label");

  stage.tap(play);
  MapScreen* map = waitFor<MapScreen>();
  ASSERT_TRUE(map);
  stage.run(1);
  keepPicture("map_" + nameOf(GetParam()));
  const std::vector<const engine::Node*> bar{map->getHeartsLabel(), map->getTimerLabel(), map->getGoldLabel(),
                                             map->getStarsLabel(), map->getMailButton()};
  for (const engine::Node* node : bar) expectInView(*node, "the bar");
  ASSERT_TRUE(map->getVideoButton()->isVisible());
  expectInView(*map->getVideoButton(), "the video button");
  const MapItem* page = map->pageOfSeason(1);
  ASSERT_TRUE(page);
  // The loop ends at the first index without a level, so the test needs no count of the levels on
  // a page.
  for (int index = 0; const LevelItem* level = page->getLevelItem(index); ++index) {
    expectInView(*level, "level " + std::to_string(index + 1));
  }
  // Nothing of the next page comes in under the buttons on the right.
  if (const MapItem* next = map->pageOfSeason(2)) {
    for (const engine::Node* part : {static_cast<const engine::Node*>(next->getCaption()),
                                     static_cast<const engine::Node*>(next->getTitle())}) {
      // The left edge must lie at or beyond the right edge of the screen, so that not even the
      // start of the text shows.
      EXPECT_GE(part->worldBox().origin.x, engine::visibleSize().width) << "the next season's caption";
    }
  }
}

// Three shapes in two languages make six runs. Width to height goes from about 1.67 at 1280x768
// over 1.78 at 854x480 to 2.17 at 2340x1080, so both the narrow and the wide end are covered.
INSTANTIATE_TEST_SUITE_P(
    Phones, ScreenLayoutTest,
    testing::Values(Look{{1280, 768}, GameManager::kEnglish}, Look{{1280, 768}, GameManager::kVietnamese},
                    Look{{854, 480}, GameManager::kEnglish}, Look{{854, 480}, GameManager::kVietnamese},
                    Look{{2340, 1080}, GameManager::kEnglish}, Look{{2340, 1080}, GameManager::kVietnamese}),
    [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace kavo

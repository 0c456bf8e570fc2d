/*
 * Checks the bar of tabs along the bottom of a screen: which tab has the focus, what the screen is
 * told, and how a long bar scrolls. A small screen writes each call it gets into the fixture's
 * journal, and the tests read back the notes made since they last looked. The journal must be in
 * place before a bar is made, because a new bar focuses its first tab and reports it at once.
 */
#include "screens/app/BottomScreen.h"

#include "screens/GameArtFixture.h"

namespace kavo {
namespace {

/// Notes each tab it is told of, and the back button.
class MenuScreen : public BottomScreen {
 public:
  Journal* journal = nullptr;

 protected:
  void onBottomBarAction(tarvo::Button* button, int tag) override {
    EXPECT_EQ(button->tag(), tag);
    journal->push_back("tab " + std::to_string(tag));
  }
  bool keyBackAction() override {
    journal->push_back("back");
    return true;
  }
};

class BottomScreenTest : public GameArtFixture {
 protected:
  BottomScreenTest() {
    screen->journal = &journal;
    stage.add(screen);
  }
  // The stage holds the screen too, so it is taken off while the journal it writes to still
  // exists.
  ~BottomScreenTest() override { screen->removeFromParent(); }

  /// Along the bottom of the screen.
  engine::Node* addBar(const engine::Shared<engine::Node>& bar) {
    bar->setPosition({640, 112});
    screen->addChild(bar);
    stage.step();
    return bar.get();
  }
  tarvo::Button* tab(int index) const { return screen->getIndicator()->getButtons()[index].get(); }
  std::vector<bool> selected() const {
    std::vector<bool> flags;
    for (const auto& button : screen->getIndicator()->getButtons()) flags.push_back(button->isSelected());
    return flags;
  }

  Shared<MenuScreen> screen = engine::create<MenuScreen>();
};

TEST_F(BottomScreenTest, TheFirstTabStartsFocusedAndATouchFocusesAnother) {
  // The arguments are pairs of text and tag, closed by a null pointer that marks the end of the
  // list.
  addBar(screen->createBottomBar("text_play", 1, "text_shop", 2, "Mail", 3, nullptr));
  EXPECT_THAT(news(), ElementsAre("tab 1"));
  EXPECT_THAT(selected(), ElementsAre(true, false, false));
  EXPECT_EQ(tab(0)->tag(), 1);

  stage.tap(*tab(2));
  // Tapping the tab that already has the focus tells the screen nothing, so two taps leave one
  // note.
  stage.tap(*tab(2));
  EXPECT_THAT(news(), ElementsAre("tab 3"));
  EXPECT_THAT(selected(), ElementsAre(false, false, true));

  stage.tap(Vec2{67, 64});
  EXPECT_THAT(news(), ElementsAre("back"));
}

TEST_F(BottomScreenTest, FocusingByPlaceOrTagIgnoresTabsThatAreNotThere) {
  addBar(screen->createBottomBar({{"text_play", 7}, {"text_shop", 8}}));
  // Drops the note of the first tab's focus, so that the check for silence below sees just the two
  // calls that miss.
  news();
  screen->focusButtonByCommand(5);
  screen->focusButtonByKey(9);
  EXPECT_THAT(news(), testing::IsEmpty());
  // One call goes by tag and the other by place: tag 8 is the second tab, while place 0 is the
  // first tab, whose tag is 7.
  screen->focusButtonByKey(8);
  EXPECT_THAT(news(), ElementsAre("tab 8"));
  screen->focusButtonByCommand(0);
  EXPECT_THAT(news(), ElementsAre("tab 7"));
  EXPECT_THAT(selected(), ElementsAre(true, false));
}

TEST_F(BottomScreenTest, ABarWithoutTabsHasTheSeparatorAndTheBackButtonOnly) {
  EXPECT_FALSE(screen->getIndicator());
  // Asking for a tab before there is any bar must do nothing.
  screen->focusButtonByCommand(0);
  const engine::Node* bar = addBar(screen->createBottomBar(std::vector<BottomScreen::Tab>{}));
  EXPECT_EQ(bar->children().size(), 3u);
  EXPECT_THAT(screen->getIndicator()->getButtons(), testing::IsEmpty());
  EXPECT_FALSE(screen->getIndicator()->getFocus());
  EXPECT_THAT(news(), testing::IsEmpty());
}

TEST_F(BottomScreenTest, ALongBarScrollsToTheTabFocusedInBothLanguages) {
  addBar(screen->createBottomBar("text_play", 1, "text_shop", 2, "text_rollback", 3, "text_gamerule", 4,
                                 "text_exit", 5, nullptr));
  for (const char* language : {"en", "vi"}) {
    useLanguage(language);
    // The middle one comes to the middle of the strip; the last goes no further than the strip's end.
    screen->focusButtonByKey(3);
    stage.step();
    // The strip runs from 120 to 1280, so its middle is at 700.
    EXPECT_NEAR(tab(2)->worldBox().center().x, (1280 + 120) / 2.0f, 1);
    screen->focusButtonByKey(5);
    stage.step();
    // The left edge of the last tab comes to 965, since 965 + 275 + 25 is 1265, which is 15 short
    // of the screen's right edge.
    EXPECT_NEAR(tab(4)->worldBox().origin.x + 275 + 25, 1280 - 15, 1);
    shoot(std::string("bottom-bar-") + language);
    // Goes back to the first tab, so that the second language has to scroll the whole way again.
    screen->focusButtonByCommand(0);
  }
}

}  // namespace
}  // namespace kavo

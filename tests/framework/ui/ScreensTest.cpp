/*
 * Switches between three screens in one scene and checks the order of their hooks, where they
 * stand and whether they take touches. Each screen writes its hooks, clicks and packages to the
 * shared journal under its own name, and news() takes the notes out, so a test often calls it just
 * to drop what the setup left. The fixture shows screen a and lets its fade end before a test
 * begins. Other tests send the back key, store packages, native actions and sounds through the
 * same scene.
 */
#include <deque>

#include "UiFixture.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "framework/native/NativeCodes.h"
#include "framework/net/StorePackage.h"
#include "framework/ui/app/BaseManager.h"
#include "framework/ui/popups/ScalePopup.h"
#include "support/engine/RecordingShell.h"

namespace tarvo {
namespace {

using Type = SceneAnimationType;
constexpr Type kAllTypes[] = {Type::None,       Type::FromLeft, Type::FromRight, Type::FromTop,
                              Type::FromBottom, Type::Fade,     Type::Scale};

/// Notes its hooks, and has a button in a corner.
class Screen : public BaseController {
 public:
  // The journal is set first because note() writes through journal_, which is null until then.
  bool init(Journal* journal, std::string name) {
    journal_ = journal;
    setName(std::move(name));
    addButton(this, "red", {60, 40}, {.onClick = [this] { note("clicked"); }});
    return BaseController::init();
  }

  void willAppear() override { note("will appear"); }
  void didAppear() override {
    BaseController::didAppear();
    note("did appear");
    // The callback is taken out before it runs, so it fires once, and it stays alive even if the
    // screen it shows leads back here or onAppear is set anew.
    if (const auto next = std::exchange(onAppear, nullptr)) next();
  }
  void willDisappear() override {
    BaseController::willDisappear();
    note("will go");
  }
  void didDisappear() override { note("did go"); }
  void onKeyBack() override { note("back"); }

  std::function<void()> onAppear;
  // Results for the coming packages and events, used up from the front; once it is empty the
  // answer is Handled.
  std::deque<ProcessResult> answers;

 private:
  using BaseController::init;

  void note(const std::string& what) { journal_->push_back(name() + " " + what); }
  ProcessResult answer(const std::string& what, int code) {
    note(what + " " + std::to_string(code));
    if (answers.empty()) return ProcessResult::Handled;
    const ProcessResult result = answers.front();
    answers.pop_front();
    return result;
  }
  // Claims code 99 as an error without a note, so such a package leaves no trace in the journal.
  bool processErrorIfHas(Package* package) override { return package->getCode() == 99; }
  ProcessResult processPackage(Package* package) override { return answer("package", package->getCode()); }
  ProcessResult globalProcessPackage(Package* package) override {
    return answer("global", package->getCode());
  }
  ProcessResult processEvent(EventPackage* event) override { return answer("event", event->getCode()); }
  ProcessResult globalProcessEvent(EventPackage* event) override {
    return answer("global", event->getCode());
  }

  Journal* journal_ = nullptr;
};

class ScreensTest : public UiFixture {
 protected:
  ScreensTest() {
    engine::Director::get().runScene(scene);
    scene->showController(a, Type::Fade);
    stage.run(0.5);
  }

  // The exact box shows that no slide or scale was left unfinished, and the click that touches are
  // let in again. Notes made earlier are dropped.
  void expectOnlyShown(const Shared<Screen>& screen) {
    EXPECT_THAT(scene->children(), ElementsAre(screen));
    EXPECT_EQ(screen->worldBox(), (engine::Rect{{}, {1280, 768}}));
    news();
    stage.tap(Vec2{60, 40});
    EXPECT_THAT(news(), ElementsAre(screen->name() + " clicked"));
  }

  Shared<BaseScene> scene = BaseScene::create();
  // The journal belongs to a base class, so it exists before the screens that keep its address and
  // outlives them.
  Shared<Screen> a = engine::create<Screen>(&journal, "a");
  Shared<Screen> b = engine::create<Screen>(&journal, "b");
  Shared<Screen> c = engine::create<Screen>(&journal, "c");
};

TEST_F(ScreensTest, EveryTransitionCallsTheHooksInOrderAndShutsTouchesOutMeanwhile) {
  // Showing the screen that is already there calls only the appearing hooks, and at once.
  scene->showController(a, Type::Scale);
  EXPECT_THAT(news(), ElementsAre("a will appear", "a did appear"));

  for (const Type type : kAllTypes) {
    SCOPED_TRACE(static_cast<int>(type));
    scene->showController(b, type);
    // Without an animation the old screen is gone before the new one appears. With one they
    // overlap, so "a did go" comes after "b will appear", and the tap made meanwhile must add no
    // "clicked".
    if (type == Type::None) {
      EXPECT_THAT(news(), ElementsAre("a will go", "a did go", "b will appear", "b did appear"));
    } else {
      stage.tap(Vec2{60, 40});
      stage.run(0.3);
      EXPECT_THAT(news(), ElementsAre("a will go", "b will appear", "a did go", "b did appear"));
    }
    expectOnlyShown(b);
    scene->showController(a, Type::None);
    news();
  }
}

TEST_F(ScreensTest, SlidesStartOneScreenAwayOnTheirSide) {
  const std::pair<Type, Vec2> cases[] = {{Type::FromLeft, {-1280, 0}},
                                         {Type::FromRight, {1280, 0}},
                                         {Type::FromTop, {0, 768}},
                                         {Type::FromBottom, {0, -768}}};
  for (const auto& [type, start] : cases) {
    scene->showController(b, type);
    EXPECT_EQ(b->position(), start);
    scene->showController(a, Type::None);
  }
}

TEST_F(ScreensTest, ATransitionCutShortLeavesTheNewScreenVisibleAndTakingTouches) {
  for (const Type first : kAllTypes) {
    for (const Type second : kAllTypes) {
      // The second change comes before the first frame, or 4 or 10 frames into the first
      // transition. It leads back to a, the screen just leaving, or on to c, which has no part in
      // it yet.
      for (const int frames : {0, 4, 10}) {
        for (const auto& last : {a, c}) {
          SCOPED_TRACE(testing::Message() << static_cast<int>(first) << " then " << static_cast<int>(second)
                                          << " to " << last->name() << " after " << frames);
          scene->showController(b, first);
          stage.step(frames);
          scene->showController(last, second);
          stage.run(0.3);
          expectOnlyShown(last);
          scene->showController(b, Type::None);
          expectOnlyShown(b);
          scene->showController(a, Type::None);
        }
      }
    }
  }
}

TEST_F(ScreensTest, AScreenMayStopItsActionsOrMoveOnAsItAppears) {
  for (const Type type : kAllTypes) {
    // Runs inside didAppear() of b, so a new change starts while the scene is still finishing the
    // last one.
    b->onAppear = [&] { scene->showController(c, type); };
    scene->showController(b, type);
    // Stopping the actions of b must not leave the transition hanging. With Type::None, c has
    // already replaced b by now.
    b->stopActions();
    stage.run(0.7);
    expectOnlyShown(c);
  }
}

TEST_F(ScreensTest, TheBackKeyReachesTheTopPopupAndThenTheScreen) {
  struct Stubborn : ScalePopup {
    // True means that the popup has dealt with the key itself and stays open. With one refusal the
    // first call gives true and the next false, which lets the popup close.
    bool keyBackAction() override { return refusals-- > 0; }
    int refusals = 1;
  };
  const auto lower = engine::create<Stubborn>();
  lower->showPopup();
  popups().showMessage("upper");
  news();

  stage.pressKey(engine::Key::Enter);
  EXPECT_NE(popups().onTop(), lower.get());
  stage.pressKey(engine::Key::Back);
  EXPECT_EQ(popups().onTop(), lower.get());
  stage.pressKey(engine::Key::Back);
  EXPECT_TRUE(lower->isShowing());
  stage.pressKey(engine::Key::Back);
  EXPECT_FALSE(lower->isShowing());
  EXPECT_THAT(news(), IsEmpty());
  stage.pressKey(engine::Key::Back);
  EXPECT_THAT(news(), ElementsAre("a back"));
}

TEST_F(ScreensTest, EachFrameHandlesOnePackageAndOneEvent) {
  StorePackage* store = StorePackage::getInstance();
  for (const int code : {1, 99, 2}) store->pushPackage(Package::create(code, 0));
  for (const int code : {8, 10}) store->pushEvent(EventPackage::create(code));
  // Frame 1: package 1 gets Defer and stays in the queue, event 8 gets Global and then Handled.
  // Frame 2: package 1 comes again, gets the last Global, and the rest is Handled by default.
  // Frame 3 spends itself on package 99, the error, without a note. Frame 4 brings package 2, and
  // then the queue is empty.
  a->answers = {ProcessResult::Defer, ProcessResult::Global, ProcessResult::Handled, ProcessResult::Global};
  news();

  for (const Journal& frame : std::vector<Journal>{{"a package 1", "a event 8", "a global 8"},
                                                   {"a package 1", "a global 1", "a event 10"},
                                                   {},
                                                   {"a package 2"},
                                                   {}}) {
    stage.step();
    EXPECT_EQ(news(), frame);
  }
}

TEST_F(ScreensTest, TheShellHearsOfNamedScreensAndOfTouchesThatHideTheKeyboard) {
  support::RecordingShell shell;
  const auto manager = engine::create<BaseManager>();
  c->setNameScreen("Lobby");
  scene->showController(b, Type::None);
  scene->showController(c, Type::None);
  const auto views = shell.actionsOf(NativeAction::ScreenView);
  // Screen b was given no screen name, so only c is reported.
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].first, "Lobby");

  stage.tap(kMiddle);
  stage.tap(Vec2{60, 40});
  EXPECT_EQ(shell.actionsOf(NativeAction::HideKeyboard).size(), 2u);
}

TEST_F(ScreensTest, AButtonClicksThroughTheManagerWhichCanStopASoundByName) {
  ASSERT_TRUE(engine::audio::openLoopback());
  engine::files::addSearchPath("ogg.bundle");
  const auto manager = engine::create<BaseManager>();
  const auto isAudible = [] {
    return std::ranges::any_of(engine::audio::renderMix(0.5),
                               [](float sample) { return std::abs(sample) > 0.01f; });
  };

  manager->play("no_such_sound");
  manager->stopEff("click");
  EXPECT_FALSE(isAudible());
  // The sound comes with the press, before the finger lifts.
  stage.touchDown({60, 40});
  EXPECT_TRUE(isAudible());

  manager->play("click", true);
  manager->stopEff("click");
  // Lets a tenth of a second of the mix go by before the check, so that an ending still in the mix
  // does not count.
  engine::audio::renderMix(0.1);
  EXPECT_FALSE(isAudible());
}

}  // namespace
}  // namespace tarvo

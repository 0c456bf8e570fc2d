/*
 * Runs the real loop on an offscreen window and compares, line by line, what an application sees
 * of it. play() queues a task that pushes SDL events followed by a quit, then runs the loop with a
 * Witness, which writes touches, keys, text and changes of state into a list that play() owns. The
 * order of the lines is the result: a run ends with "end", written as the Witness is destroyed.
 */
#include "desktop/window/GameLoop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/scene/View.h"

namespace desktop {
namespace {

using engine::Input;
using Lines = std::vector<std::string>;

/// Writes down all that reaches it.
class Witness : public engine::Application {
 public:
  explicit Witness(Lines& seen) : seen_(seen) {}
  ~Witness() override { seen_.push_back("end"); }

  bool launch() override {
    // A square in a window twice as wide, so there are bars.
    engine::view().setDesignSize({100, 100});
    engine::Director::get().runScene(engine::Scene::create());
    finger_.onBegan = [this](const engine::Touch& touch) { return note("down", touch), true; };
    finger_.onMoved = [this](const engine::Touch& touch) { note("drag", touch); };
    finger_.onEnded = [this](const engine::Touch& touch) { note("up", touch); };
    finger_.attachBehindNodes(1);
    keys_ =
        Input::get().onKeyReleased([this](engine::Key key) { seen_.push_back(std::to_string(int(key))); });
    text_ = Input::get().onText([this](std::string_view text) { seen_.emplace_back(text); });
    return true;
  }
  void enterBackground() override { seen_.push_back("background"); }
  void enterForeground() override { seen_.push_back("foreground"); }

 private:
  void note(const std::string& what, const engine::Touch& touch) {
    seen_.push_back(what + " " + std::to_string(std::lround(touch.location.x)) + "," +
                    std::to_string(std::lround(touch.location.y)));
  }

  Lines& seen_;
  engine::TouchListener finger_;
  engine::Subscription keys_;
  engine::Subscription text_;
};

SDL_Event click(Uint32 type, Uint8 button, int x, int y) {
  return {.button = {.type = type, .button = button, .x = x, .y = y}};
}
SDL_Event move(Uint32 buttons, int x, int y) {
  return {.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x, .y = y}};
}
// Only presses are made, never a release, though the Witness listens for released keys: the loop
// must report a key on its press alone.
SDL_Event key(SDL_Keycode code, Uint8 repeat = false) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}
SDL_Event windowChange(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

/// The events happen during the first frame; then the window is closed.
Lines play(std::vector<SDL_Event> events) {
  // Must come before the window is made, as SDL reads the variable when its video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  Window window("", 400, 200);
  events.push_back({.type = SDL_QUIT});
  // The task holds events by reference, which is sound because it runs inside run(), before this
  // function returns.
  engine::runOnMainThread([&events] {
    for (SDL_Event& event : events) SDL_PushEvent(&event);
  });
  Lines seen;
  EXPECT_TRUE(GameLoop(window).run(std::make_unique<Witness>(seen)));
  return seen;
}

TEST(GameLoopTest, TheLeftButtonIsTheFinger) {
  // The right button and the move with no button held leave no line. Leaving the game passes
  // through "background" before the end.
  EXPECT_THAT(play({click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 100), move(0, 150, 50),
                    click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 40), move(SDL_BUTTON_LMASK, 200, 100),
                    click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 280, 180)}),
              testing::ElementsAre("down 10,80", "drag 50,50", "up 90,10", "background", "end"));
}

TEST(GameLoopTest, PassesOnKeysAndTextAndOnlyBackspaceRepeats) {
  const SDL_Event typed{.text = {SDL_TEXTINPUT, 0, 0, "ệ"}};
  // The repeated Escape and F1 leave nothing; 6, 7 and 10 are the engine's numbers for Escape,
  // Backspace and Return.
  EXPECT_THAT(play({key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), typed, key(SDLK_BACKSPACE, true),
                    key(SDLK_RETURN), key(SDLK_F1)}),
              testing::ElementsAre("6", "ệ", "7", "10", "background", "end"));
}

TEST(GameLoopTest, MinimisingGoesToTheBackgroundAndNoFrameRunsThere) {
  bool ranInBackground = false;
  // Queued before the task of play(), so the outer one runs in the first frame. The inner one then
  // waits for a later frame, and by that time the window is minimised.
  engine::runOnMainThread([&] { engine::runOnMainThread([&] { ranInBackground = true; }); });
  // The quit comes while the game is already in the background, so no second "background" is
  // written after the last.
  EXPECT_THAT(play({windowChange(SDL_WINDOWEVENT_MINIMIZED), windowChange(SDL_WINDOWEVENT_RESTORED),
                    windowChange(SDL_WINDOWEVENT_MINIMIZED)}),
              testing::ElementsAre("background", "foreground", "background", "end"));
  EXPECT_FALSE(ranInBackground);
}

TEST(GameLoopTest, ASignalEndsTheGameBetweenHeavyTasksThatArriveTogether) {
  // Each as long as a frame may give them all: without the share the loop would run every one first.
  constexpr int kTasks = 40;
  int ran = 0;
  // Has to come before the first task runs, or SIGTERM would kill the test process.
  GameLoop::catchSignals();
  for (int i = 0; i < kTasks; ++i) {
    engine::runOnMainThread([&ran] {
      // Raised once, by the first task, which then uses up the frame's share, so the loop gets to
      // see the signal before a second task starts.
      if (ran++ == 0) std::raise(SIGTERM);
      std::this_thread::sleep_for(std::chrono::duration<double>(engine::kTasksShareOfFrame));
    });
  }
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  Window window("", 400, 200);
  Lines seen;
  EXPECT_TRUE(GameLoop(window).run(std::make_unique<Witness>(seen)));
  EXPECT_THAT(seen, testing::ElementsAre("background", "end"));
  EXPECT_EQ(ran, 1) << "the rest were dropped at the end";
}

}  // namespace
}  // namespace desktop

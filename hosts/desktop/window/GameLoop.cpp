#include "desktop/window/GameLoop.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/scene/View.h"

namespace desktop {
namespace {

using engine::Director;
using engine::Input;
using engine::Key;
using engine::TouchPhase;

constexpr int kMouseFinger = 0;
/// A signal may land on another thread and wake no one, so a resting loop looks this often.
constexpr int kRestMs = 100;

std::atomic<bool> signalled = false;

void pressKey(const SDL_KeyboardEvent& key) {
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
      // Held down, it would back out of every screen and end the game.
      if (!key.repeat) Input::get().releaseKey(Key::Back);
      break;
    case SDLK_BACKSPACE:
      Input::get().releaseKey(Key::Backspace);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (!key.repeat) Input::get().releaseKey(Key::Enter);
      break;
    default:
      break;
  }
}

/// An input method pops up its own windows, so it is on only while an edit box has the focus.
void offerKeyboard(bool wanted) {
  if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void GameLoop::catchSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { signalled = true; });
  // A peer that hangs up is an error of that one write.
  std::signal(SIGPIPE, SIG_IGN);
}

bool GameLoop::run(std::unique_ptr<engine::Application> application) {
  Director& director = Director::get();
  engine::view().setFrameSize(window_.pixelSize());
  const bool launched = director.start(std::move(application));
  for (bool shown = false; launched && !isOver();) {
    offerKeyboard(Input::get().wantsKeyboard());
    waitForFrame();
    takeEvents();
    if (minimised_ || !director.isAnimating()) continue;
    director.frame();
    window_.present();
    // What start-up time is measured by.
    if (!std::exchange(shown, true)) engine::log("First frame shown");
  }
  // The game saves on its way to the background.
  if (launched) director.enterBackground();
  director.stop();
  return launched;
}

bool GameLoop::isOver() const { return closed_ || signalled || Director::get().isEnding(); }

void GameLoop::waitForFrame() const {
  if (minimised_ || !Director::get().isAnimating()) {
    SDL_WaitEventTimeout(nullptr, kRestMs);
  } else {
    std::this_thread::sleep_for(std::chrono::duration<double>(Director::get().timeToNextFrame()));
  }
}

void GameLoop::takeEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void GameLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      handleWindowChange(event.window.event);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      moveFinger(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                 event.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK)
        moveFinger(TouchPhase::Moved, event.motion.x, event.motion.y);
      break;
    case SDL_KEYDOWN:
      pressKey(event.key);
      break;
    case SDL_TEXTINPUT:
      Input::get().typeText(event.text.text);
      break;
    default:
      break;
  }
}

void GameLoop::handleWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      engine::view().setFrameSize(window_.pixelSize());
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      Director::get().enterBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      Director::get().enterForeground();
      break;
    default:
      break;
  }
}

void GameLoop::moveFinger(TouchPhase phase, int x, int y) {
  if (!minimised_) Input::get().touch(phase, kMouseFinger, window_.pixelAt(x, y));
}

}  // namespace desktop

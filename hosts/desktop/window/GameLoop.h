// Runs an application in a window: the mouse is the finger, Escape the back key, and a minimised window is an
// app in the background.
#pragma once

#include <memory>

#include "desktop/window/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/Touch.h"

union SDL_Event;

namespace desktop {

class GameLoop {
 public:
  explicit GameLoop(Window& window) : window_(window) {}

  /// From now on SIGINT, SIGTERM and SIGHUP do what closing the window does, even before there is one.
  static void catchSignals();

  /// Returns, having let the game save, when the window is closed or the game ends itself. False when the
  /// application does not launch.
  bool run(std::unique_ptr<engine::Application> application);

 private:
  bool isOver() const;
  void waitForFrame() const;
  void takeEvents();
  void handle(const SDL_Event& event);
  void handleWindowChange(int change);
  void moveFinger(engine::TouchPhase phase, int x, int y);

  Window& window_;
  bool closed_ = false;
  bool minimised_ = false;
};

}  // namespace desktop

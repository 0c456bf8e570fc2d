// Runs the application: owns the scene and the renderer, and turns the host's calls into frames.
#pragma once

#include <memory>

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"

namespace engine {

class Renderer;

/// Main thread only, with the host's GL context current. Touches and keys go to `Input`, and the surface's
/// size to `view()`.
class Director {
 public:
  static Director& get();
  Director();
  ~Director();

  // For the host

  /// Gives false when the application does not launch.
  bool start(std::unique_ptr<Application> application);
  /// Runs the queued main-thread tasks, moves time on for actions and timers, and draws.
  void frame();
  /// How long until the next frame is due, in seconds; not above zero when it is.
  double timeToNextFrame() const;
  void enterBackground();
  void enterForeground();
  /// Whether the game has asked to end; the host then calls `stop`.
  bool isEnding() const { return ending_; }
  /// Destroys the application, stops every thread and lets the scene go.
  void stop();

  // For the game

  Scene* scene() const { return scene_.get(); }
  void runScene(Shared<Scene> scene);
  double frameInterval() const { return frameInterval_; }
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  /// While this is off, `frame` does nothing; the time that passes is not made up for.
  bool isAnimating() const { return animating_; }
  void setAnimating(bool animating);
  void end() { ending_ = true; }

  /// Draws the scene as it stands, without moving time on.
  void draw();
  Renderer& renderer() { return *renderer_; }

 private:
  std::unique_ptr<Application> application_;
  Shared<Scene> scene_;
  std::unique_ptr<Renderer> renderer_;
  double frameInterval_ = 1.0 / 60;
  double lastFrameTime_ = 0;
  double nextFrameTime_ = 0;
  bool animating_ = true;
  bool inBackground_ = false;
  bool ending_ = false;
};

}  // namespace engine

// What a game implements to be started, paused and resumed by the director.
#pragma once

namespace engine {

class Application {
 public:
  /// The last call that the game gets: the place to save and to stop.
  virtual ~Application() = default;

  /// Sets the first scene running. False gives up.
  virtual bool launch() = 0;
  virtual void enterBackground() {}
  virtual void enterForeground() {}
};

}  // namespace engine

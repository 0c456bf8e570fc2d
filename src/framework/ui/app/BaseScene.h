// The root scene: shows one screen at a time, changes between them, and routes the back key.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "framework/ui/app/BaseController.h"

namespace engine {
class EditBox;
}

namespace tarvo {

/// How a screen comes in.
enum class SceneAnimationType {
  None = 0,
  FromLeft = 1,
  FromRight = 2,
  FromTop = 3,
  FromBottom = 4,
  Fade = 5,
  Scale = 6,
};

class BaseScene : public engine::Scene {
 public:
  static engine::Shared<BaseScene> create() { return engine::create<BaseScene>(); }

  /// Does nothing for the screen that is already current. A transition that still runs is cut short.
  void showController(engine::Shared<BaseController> controller, SceneAnimationType animation);
  void push(engine::Shared<BaseController> controller) {
    showController(std::move(controller), SceneAnimationType::Scale);
  }
  void popTo(engine::Shared<BaseController> controller) { push(std::move(controller)); }
  /// The screen that is shown, or coming in.
  BaseController* getCurrentController() const { return current_.get(); }

  /// Offers the back key to the top popup or, when there is none, to the screen.
  void onKeyBack();
  virtual void onKeyReleased(engine::Key key);
  void setKeyboardEnabled(bool enabled);
  void showKeyBoard(engine::EditBox* box);
  void hideKeyBoard(engine::EditBox* box);

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void cutTransition();
  void startTransition(SceneAnimationType animation);
  /// Slides in along x; `side` is -1 for the left and 1 for the right.
  void transitionVertical(float side);
  /// Slides in along y; `side` is -1 for below and 1 for above.
  void transitionHorizotal(float side);
  void slideFrom(engine::Vec2 start);
  /// Calls `show` with a share that eases from 0 to 1, then ends the transition.
  void ease(std::function<void(float)> show);
  void fade();
  void dropPrevious();
  void endTransition();

  engine::Shared<BaseController> current_;
  engine::Shared<BaseController> previous_;  // while a transition runs
  engine::Shared<engine::Node> fadeLayer_;
  int transitionCount_ = 0;  // tells when a screen's hook has started another transition
  engine::Subscription keyboard_;
};

}  // namespace tarvo

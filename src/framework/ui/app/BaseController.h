// The base of every screen: the hooks around its transitions, and its share of the package queue each frame.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "framework/ui/KeyBackInterface.h"
#include "framework/ui/app/AlignSceneMode.h"

namespace tarvo {

class EventPackage;
class Package;

/// What a screen has done with a package or an event.
enum class ProcessResult {
  Handled = 0,
  Defer = 1,   // offer it again in the next frame; for packages only
  Global = 2,  // pass it to the global handler
};

class BaseController : public engine::Layer, public KeyBackInterface {
 public:
  /// The node tag of every controller.
  static constexpr int kTag = 1121;

  bool init() override;
  /// A new scene with this controller as its child.
  virtual engine::Shared<engine::Scene> createScene();

  virtual void onEnterForceground() { backgroundMode_ = false; }
  virtual void onEnterBackground() { backgroundMode_ = true; }

  // The root scene calls these around a transition. An override must call the base: `willDisappear` switches
  // touches, keys and named events off, and `didAppear` switches them on again.

  virtual void willAppear() {}
  virtual void didAppear();
  virtual void willDisappear();
  virtual void didDisappear() {}

  /// The back key, when no popup has taken it.
  virtual void onKeyBack() {}
  bool keyBackAction() override { return true; }

  void update(float /*seconds*/) override { process(); }

  AlignSceneMode getSceneAlignMode() const { return sceneAlignMode_; }
  void setSceneAlignMode(AlignSceneMode mode) { sceneAlignMode_ = mode; }
  /// Reported to analytics each time the screen enters the scene, unless empty.
  const std::string& getNameScreen() const { return nameScreen_; }
  void setNameScreen(std::string name) { nameScreen_ = std::move(name); }
  bool isBackgroundMode() const { return backgroundMode_; }
  void setBackgroundMode(bool background) { backgroundMode_ = background; }

 protected:
  void onEnter() override;
  virtual void changeModeAlignIfNeed() {}

  /// Handles at most one package and then at most one event.
  void process();
  virtual void preProcess(Package* /*package*/) {}
  /// True keeps the package from `processPackage`.
  virtual bool processErrorIfHas(Package* /*package*/) { return false; }
  virtual ProcessResult processPackage(Package* /*package*/) { return ProcessResult::Handled; }
  virtual ProcessResult globalProcessPackage(Package* /*package*/) { return ProcessResult::Handled; }
  virtual ProcessResult processEvent(EventPackage* /*event*/) { return ProcessResult::Handled; }
  virtual ProcessResult globalProcessEvent(EventPackage* /*event*/) { return ProcessResult::Handled; }

 private:
  void dispatch(Package* package);

  AlignSceneMode sceneAlignMode_ = AlignSceneMode::Width;
  std::string nameScreen_;
  bool backgroundMode_ = false;
};

}  // namespace tarvo

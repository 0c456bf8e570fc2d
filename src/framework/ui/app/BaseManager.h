// The base of the application manager: sound effects by name, the layout sizes and the root scene.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/core/Signal.h"
#include "engine/scene/TouchListener.h"
#include "framework/native/NativeDelegate.h"
#include "framework/ui/app/BaseScene.h"

namespace tarvo {

class BaseManager : public engine::RefCounted, public NativeDelegate {
 public:
  /// The manager that exists, if any; this makes none.
  static BaseManager* getInstance();
  BaseManager();

  /// Becomes the bridge's delegate, and sees to it that a touch outside a text field hides the keyboard.
  virtual bool init();
  virtual void start() {}
  virtual void stop() {}

  /// Unlike the two below, this takes a file name with its extension.
  virtual void preload(const std::string& file);
  /// Plays `name` + ".ogg"; a missing file is silent.
  virtual void play(const std::string& name, bool loop = false);
  /// Stops the last playing of `name`.
  virtual void stopEff(const std::string& name);

  /// Frees the sprite frames and textures that nothing shows.
  void removeCache();
  /// Scale the pictures and the layout to the screen's width, or to its height.
  void changeWidthResultion() { fitTo(AlignSceneMode::Width); }
  void changeHeightResultion() { fitTo(AlignSceneMode::Height); }

  AlignSceneMode getSceneAlignMode() const { return sceneAlignMode_; }
  void setSceneAlignMode(AlignSceneMode mode) { sceneAlignMode_ = mode; }
  /// The screen size that the chosen set of pictures was drawn for.
  engine::Size getResolutionSize() const { return resolutionSize_; }
  void setResolutionSize(engine::Size size) { resolutionSize_ = size; }
  /// The screen size that the layouts were written for.
  engine::Size getScaleSize() const { return scaleSize_; }
  void setScaleSize(engine::Size size) { scaleSize_ = size; }
  BaseScene* getScene() const { return scene_.get(); }
  void setScene(engine::Shared<BaseScene> scene) { scene_ = std::move(scene); }

 protected:
  ~BaseManager() override;

 private:
  void fitTo(AlignSceneMode side);

  engine::Size resolutionSize_;
  engine::Size scaleSize_;
  engine::Shared<BaseScene> scene_;
  AlignSceneMode sceneAlignMode_ = AlignSceneMode::Width;
  engine::TouchListener touchListener_;
  engine::Subscription keyboardHider_;
  std::unordered_map<std::string, engine::audio::EffectId> soundIds_;  // by full path
};

}  // namespace tarvo

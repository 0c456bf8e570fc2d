#include "framework/ui/app/BaseManager.h"

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "framework/core/EventNames.h"
#include "framework/core/Scale.h"
#include "framework/native/NativeUtils.h"

namespace tarvo {
namespace {

constexpr int kTouchPriority = 1;

BaseManager* instance = nullptr;

/// Empty when there is no such sound.
std::string soundPath(const std::string& name) { return engine::files::resolve(name + ".ogg"); }

}  // namespace

BaseManager* BaseManager::getInstance() { return instance; }

BaseManager::BaseManager() { instance = this; }

BaseManager::~BaseManager() {
  if (instance == this) instance = nullptr;
  NativeUtils* bridge = NativeUtils::getInstance();
  if (bridge->getDelegate() == this) bridge->setDelegate(nullptr);
}

bool BaseManager::init() {
  NativeUtils::getInstance()->setDelegate(this);
  keyboardHider_ = engine::events::listen(
      eventName::kEditboxNoTouchEvent, [](const std::any&) { NativeUtils::getInstance()->hideKeyboard(); });

  touchListener_.onBegan = [](const engine::Touch&) { return true; };
  touchListener_.onEnded = [](const engine::Touch&) {
    engine::log("Touch ended on no widget");
    engine::events::announce(eventName::kEditboxNoTouchEvent);
  };
  touchListener_.attachBehindNodes(kTouchPriority);
  return true;
}

void BaseManager::preload(const std::string& file) { engine::audio::preload(file); }

void BaseManager::play(const std::string& name, bool loop) {
  const std::string path = soundPath(name);
  if (!path.empty()) soundIds_[path] = engine::audio::play(path, {.loop = loop});
}

void BaseManager::stopEff(const std::string& name) {
  const auto played = soundIds_.find(soundPath(name));
  if (played != soundIds_.end()) engine::audio::stop(played->second);
}

void BaseManager::removeCache() {
  engine::frames::dropUnused();
  engine::textures::dropUnused();
}

void BaseManager::fitTo(AlignSceneMode side) {
  const auto lengthOf = [side](engine::Size size) {
    return side == AlignSceneMode::Width ? size.width : size.height;
  };
  engine::View& view = engine::view();
  const engine::Size frame = view.frameSize();
  view.setDesignSize(frame);
  view.setContentScale(lengthOf(resolutionSize_) / lengthOf(frame));
  setScaleCoordinate(lengthOf(scaleSize_) / lengthOf(frame));
  sceneAlignMode_ = side;
}

}  // namespace tarvo

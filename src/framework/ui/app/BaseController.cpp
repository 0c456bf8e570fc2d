#include "framework/ui/app/BaseController.h"

#include "engine/core/Events.h"
#include "engine/render/TextureCache.h"
#include "framework/native/NativeUtils.h"
#include "framework/net/StorePackage.h"

namespace tarvo {

bool BaseController::init() {
  if (!Layer::init()) return false;
  changeModeAlignIfNeed();
  setUpdating(true);
  setTag(kTag);
  return true;
}

engine::Shared<engine::Scene> BaseController::createScene() {
  auto scene = engine::Scene::create();
  scene->addChild(this);
  return scene;
}

void BaseController::onEnter() {
  Layer::onEnter();
  if (!nameScreen_.empty()) NativeUtils::getInstance()->sendScreenView(nameScreen_);
}

void BaseController::didAppear() {
  engine::events::setEnabled(true);
  engine::textures::dropUnused();
  setUpdating(true);
}

void BaseController::willDisappear() {
  engine::events::setEnabled(false);
  setUpdating(false);
}

void BaseController::process() {
  StorePackage* store = StorePackage::getInstance();
  if (const auto package = store->getPackage()) dispatch(package.get());
  if (const auto event = store->getEvent()) {
    if (processEvent(event.get()) == ProcessResult::Global) globalProcessEvent(event.get());
  }
}

void BaseController::dispatch(Package* package) {
  preProcess(package);
  if (processErrorIfHas(package)) return;

  const ProcessResult result = processPackage(package);
  if (result == ProcessResult::Defer) {
    StorePackage::getInstance()->cachePackage(package);
    return;
  }
  if (result == ProcessResult::Global) globalProcessPackage(package);
  StorePackage::getInstance()->removeCache(package);
}

}  // namespace tarvo

#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/Scheduler.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/MainThread.h"
#include "engine/core/Memory.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Input.h"
#include "engine/scene/View.h"
#include "engine/text/GlyphCache.h"

namespace engine {
namespace {

/// After a stall, animations carry on from where they were instead of jumping to their ends.
constexpr double kLongestFrame = 0.25;  // s

}  // namespace

Director& Director::get() { return immortal<Director>(); }

Director::Director() : renderer_(std::make_unique<Renderer>()) {}
Director::~Director() = default;

bool Director::start(std::unique_ptr<Application> application) {
  returnLargeBlocksAtOnce();
  application_ = std::move(application);
  inBackground_ = false;
  ending_ = false;
  audio::setPaused(false);
  const bool launched = application_->launch();
  setAnimating(true);
  return launched;
}

void Director::frame() {
  if (!animating_) return;
  const double now = clock::now();
  const double elapsed = now - std::exchange(lastFrameTime_, now);
  // A late frame is followed by an early one, so the rate holds; a longer delay is not caught up with.
  nextFrameTime_ = std::clamp(nextFrameTime_ + frameInterval_, now, now + frameInterval_);

  runMainThreadTasks();
  Scheduler::get().tick(std::clamp(elapsed, 0.0, kLongestFrame));
  draw();
}

void Director::draw() {
  renderer_->beginFrame(view());
  if (const Shared<Scene> scene = scene_) scene->visit(*renderer_, {});
  renderer_->endFrame();
}

double Director::timeToNextFrame() const { return nextFrameTime_ - clock::now(); }

void Director::enterBackground() {
  if (!application_ || std::exchange(inBackground_, true)) return;
  Input::get().cancelTouches();
  audio::setPaused(true);
  application_->enterBackground();
}

void Director::enterForeground() {
  if (!application_ || !std::exchange(inBackground_, false)) return;
  audio::setPaused(false);
  application_->enterForeground();
}

void Director::stop() {
  Input::get().cancelTouches();
  application_.reset();
  shutDownThreads();
  runScene(nullptr);

  // What the graphics driver holds must go while the host's context is still there.
  frames::dropAll();
  textures::dropAll();
  GlyphCache::get().clear();
  renderer_ = std::make_unique<Renderer>();
}

void Director::runScene(Shared<Scene> scene) {
  if (const Shared<Scene> old = std::exchange(scene_, std::move(scene))) old->exitScene();
  if (scene_) scene_->enterScene();
}

void Director::setAnimating(bool animating) {
  animating_ = animating;
  lastFrameTime_ = nextFrameTime_ = clock::now();
}

}  // namespace engine

/*
 * Drives the engine's Director frame by frame on a clock that moves only when a step advances it,
 * so tests run at their own pace. Input helpers send a touch or key and then step, which lets the
 * scene react before the next one. Painting stays off unless the stage paints or a capture is
 * pending, and only then is a GL surface needed.
 */
#include "support/engine/Stage.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Events.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "support/engine/OffscreenSurface.h"

namespace support {

using namespace engine;

namespace {

Renderer& renderer() { return Director::get().renderer(); }

/// Between frames painting is off, so that a draw made behind the stage's back needs no context.
void withPainting(const std::function<void()>& draw) {
  useOffscreenSurface(view().frameSize());
  renderer().setPainting(true);
  draw();
  renderer().setPainting(false);
  finishPainting();
}

}  // namespace

// The clock, view and Director are shared by the whole process, so each stage sets them anew.
Stage::Stage(Size pixels) {
  clock::drive(kStartOfTime);
  events::setEnabled(true);
  files::setAssetRoot(bundlePath());
  files::clearSearchPaths();
  files::setWritableDirectory(writable_.path());
  // Resetting the view must come before the frame size, which it would wipe out.
  view() = {};
  view().setFrameSize(pixels);
  renderer().setPainting(false);
  Director::get().setAnimating(true);
  Director::get().runScene(Scene::create());
}

Stage::~Stage() { Director::get().stop(); }

Scene& Stage::scene() const { return *Director::get().scene(); }

void Stage::resize(Size pixels) {
  view().setDesignSize(view().designSize());
  view().setFrameSize(pixels);
}

void Stage::frame() {
  const auto runFrame = [] { Director::get().frame(); };
  if (painting_ || renderer().hasCapturePending()) return withPainting(runFrame);
  renderer().setPainting(false);
  runFrame();
}

void Stage::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock::advance(Director::get().frameInterval());
    frame();
  }
}

void Stage::run(double seconds) {
  // Rounds, since a quotient that falls just short of a whole number would otherwise lose a frame.
  step(static_cast<int>(std::lround(seconds / Director::get().frameInterval())));
}

bool Stage::runUntil(const std::function<bool()>& condition, double seconds) {
  // Measures stage time and checks first: a condition that already holds costs no frame.
  for (const double end = clock::now() + seconds; !condition(); step()) {
    if (clock::now() >= end) return false;
  }
  return true;
}

bool Stage::waitUntil(const std::function<bool()>& condition, double realSeconds) {
  // Measures real time and leaves the stage clock alone, for work done on other threads. At least
  // one frame runs before the first check.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  for (frame(); !condition(); frame()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void Stage::touch(TouchPhase phase, Vec2 place, int finger) {
  Input::get().touch(phase, finger, view().pixelAt(place));
}

void Stage::tap(Vec2 place) { drag(place, place, 0); }

void Stage::drag(Vec2 from, Vec2 to, int moves) {
  touchDown(from);
  step();
  for (int i = 1; i <= moves; ++i) {
    // With 4 moves the finger goes a quarter of the way each time and ends on `to`. With 0, as for
    // a tap, the loop and its division are skipped.
    touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    step();
  }
  touchUp(to);
  step();
}

void Stage::pressKey(Key key) {
  Input::get().releaseKey(key);
  step();
}

int Stage::drawCalls() const { return renderer().drawCalls(); }

Image Stage::picture() {
  Image result;
  // The capture must be asked for before the draw that fills it. This draws the scene as it
  // stands, without advancing the clock.
  renderer().captureFrame([&](const Image& picture) { result = picture; });
  withPainting([] { Director::get().draw(); });
  return result;
}

Color Stage::colorIn(const Image& picture, Vec2 place) {
  const Vec2 pixel = place * view().pixelsPerPoint();
  // Places count up from the bottom and image rows down from the top: at height 100, y 0 is row
  // 99. Clamping brings y 100, which gives -1, back to row 0.
  return picture.at(std::clamp(static_cast<int>(pixel.x), 0, picture.width() - 1),
                    std::clamp(picture.height() - 1 - static_cast<int>(pixel.y), 0, picture.height() - 1));
}

}  // namespace support

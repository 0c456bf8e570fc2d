/*
 * Asks the renderer for a captured frame and saves it as a PNG.
 */
#include "engine/scene/ScreenCapture.h"

#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

void captureScreen(const std::string& fileName,
                   std::function<void(bool written, const std::string& path)> done) {
  // The lambda owns the path and the callback, so neither depends on the caller's variables when
  // the picture arrives.
  Director::get().renderer().captureFrame(
      [path = files::writablePath(fileName), done = std::move(done)](const Image& picture) {
        const bool written = picture.savePng(path);
        if (done) done(written, path);
      });
}

}  // namespace engine

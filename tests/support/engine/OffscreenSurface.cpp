/*
 * Keeps one EGL context for the process and gives it a pbuffer of the size asked for. The context
 * is made on first use; later calls swap the surface alone, so textures in the context survive a
 * change of size.
 */
#include "support/engine/OffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <stdexcept>

#include "engine/core/Immortal.h"

namespace support {
namespace {

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("No offscreen OpenGL ES 2 context: is Mesa's EGL installed?");
}

struct Offscreen {
  Offscreen() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    // clang-format off
    constexpr EGLint kWanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLint found = 0;
    // Choosing a config also succeeds when none matches, so the count is checked too.
    require(eglInitialize(display, nullptr, nullptr) &&
            eglChooseConfig(display, kWanted, &config, 1, &found) && found > 0);
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, kVersion);
  }

  EGLDisplay display;
  EGLConfig config = nullptr;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
  engine::Size size;
};

}  // namespace

void useOffscreenSurface(engine::Size pixels) {
  Offscreen& egl = engine::immortal<Offscreen>();
  // The surface of this size is already current from an earlier call.
  if (egl.size == pixels) return;
  const EGLint sides[] = {EGL_WIDTH, static_cast<EGLint>(pixels.width), EGL_HEIGHT,
                          static_cast<EGLint>(pixels.height), EGL_NONE};
  const EGLSurface surface = eglCreatePbufferSurface(egl.display, egl.config, sides);
  // The new surface becomes current before the old one is destroyed, and the size is noted last,
  // so a failed attempt is not taken for a finished one.
  require(surface != EGL_NO_SURFACE && eglMakeCurrent(egl.display, surface, surface, egl.context));
  if (egl.surface != EGL_NO_SURFACE) eglDestroySurface(egl.display, egl.surface);
  egl.surface = surface;
  egl.size = pixels;
}

void finishPainting() { glFinish(); }

}  // namespace support

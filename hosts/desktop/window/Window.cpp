#include "desktop/window/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Log.h"

#ifdef __SANITIZE_ADDRESS__
/// Once the GL driver is unloaded, what its globals held looks leaked; so under the leak detector it stays.
extern "C" int dlclose(void*) { return 0; }
/// On a machine without a session bus, SDL drops the error message that D-Bus gives it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
#endif

namespace desktop {
namespace {

/// Waiting for a slower monitor would slow the balls down, since they move one step a frame.
constexpr int kLowestSyncedRate = 59;  // Hz
constexpr int kStencilBits = 8;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// Without a display SDL falls back to drawing where no one sees it. That is fine only when asked for.
bool hasFallenBack() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

SDL_Window* createWindow(const std::string& title, int width, int height) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) fail("cannot open a window");
  return window;
}

}  // namespace

Window::VideoSystem::VideoSystem() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A game in a window is no reason to switch the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display to show the game on");
  if (hasFallenBack()) {
    SDL_Quit();
    throw std::runtime_error("no display to show the game on (DISPLAY or WAYLAND_DISPLAY must name one)");
  }
}

Window::VideoSystem::~VideoSystem() { SDL_Quit(); }

Window::Window(const std::string& title, int width, int height)
    : window_(createWindow(title, width, height), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) fail("cannot draw with OpenGL ES 2");
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  SDL_GL_SetSwapInterval(mode.refresh_rate >= kLowestSyncedRate ? 1 : 0);
}

engine::Size Window::pixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vec2 Window::pixelAt(int x, int y) const {
  int width = 1;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  const float density = pixelSize().width / static_cast<float>(width);
  return engine::Vec2{static_cast<float>(x), static_cast<float>(y)} * density;
}

void Window::present() { SDL_GL_SwapWindow(window_.get()); }

void Window::openInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) engine::log("Cannot open a link: %s", SDL_GetError());
}

}  // namespace desktop

// The game's window with its OpenGL ES 2 context, which is current for as long as the window lives.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace desktop {

class Window {
 public:
  /// Throws `std::runtime_error`, with a message for the player, when there is no display or no context.
  Window(const std::string& title, int width, int height);

  /// In pixels, of which a dense screen has several to each of the window system's units.
  engine::Size pixelSize() const;
  engine::Vec2 pixelAt(int x, int y) const;

  /// Shows what has been drawn.
  void present();

  /// Hands the address to the user's browser, with no command shell in between.
  static void openInBrowser(const std::string& url);

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem();
  };

  VideoSystem video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace desktop

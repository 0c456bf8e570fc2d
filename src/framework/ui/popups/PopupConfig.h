// The look of the framework's own popups, which the application manager gives the popup manager at start.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace tarvo {

struct PopupConfig {
  std::string popupBackground;  // a nine-slice frame or file, as is the next
  std::string toastBackground;
  std::string font;
  float fontSize = 0;
  engine::Size popupSize;  // of the message box; its width also bounds a toast
};

}  // namespace tarvo

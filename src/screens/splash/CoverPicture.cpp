/*
 * Centres a picture on the visible screen and scales it evenly until it covers the whole of it.
 */
#include "screens/splash/CoverPicture.h"

#include <algorithm>

#include "engine/scene/View.h"
#include "framework/ui/Factories.h"

namespace kavo {

engine::Sprite* addCoverPicture(engine::Node* parent, std::string_view file) {
  const engine::Size screen = engine::visibleSize();
  const auto picture = tarvo::addSprite(parent, file, screen.center());
  // An empty size would mean dividing by zero below, so such a picture stays unscaled; a failed
  // load gives null.
  if (!picture || picture->width() <= 0 || picture->height() <= 0) return picture.get();
  // The larger ratio leaves no bare edge: 1000x500 on a 1280x720 screen takes 1.44, not 1.28, and
  // runs 80 over at either side.
  picture->setScale(std::max(screen.width / picture->width(), screen.height / picture->height()));
  return picture.get();
}

}  // namespace kavo

// Turns SVG into PNG with rsvg-convert, which is shown no font but the game's.
#pragma once

#include <string>

#include "bake/Bakery.h"

namespace bake {

/// A picture at the size of one set.
struct Raster {
  std::string name;
  int width = 0;
  int height = 0;
  std::string png;
};

class Rasteriser {
 public:
  explicit Rasteriser(Bakery& bakery);

  std::string draw(const std::string& svg, int width, int height) const;

 private:
  Bakery& bakery_;
  std::string fontConfig_;
  std::string toolIdentity_;  // a new renderer or font redraws everything
};

}  // namespace bake

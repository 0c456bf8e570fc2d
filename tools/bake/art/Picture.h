// A picture as the manifests declare it.
#pragma once

#include <string>
#include <vector>

#include "bake/Bakery.h"

namespace bake {

struct Picture {
  std::string manifest;
  std::string name;
  int width = 0;  ///< In pixels of the largest set, like the height.
  int height = 0;
  bool fixedScale = false;
  std::string folder;
  std::vector<std::string> atlases;
  std::vector<std::string> skeletons;
  std::string svg;  ///< Complete in itself; it stretches to whatever size it is drawn at.
};

/// Every picture of every manifest, in a fixed order.
std::vector<Picture> readPictures(const Bakery& bakery);

}  // namespace bake

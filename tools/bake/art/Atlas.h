// Many pictures packed into one texture.
#pragma once

#include <string>
#include <vector>

#include "bake/art/Rasteriser.h"

namespace bake {

class Atlas {
 public:
  /// Throws when the pictures, which must outlive the atlas, do not fit one texture.
  explicit Atlas(std::vector<const Raster*> rasters);

  std::string png(Bakery& bakery) const;
  /// The index of a sheet of sprite frames.
  std::string propertyList(const std::string& texture) const;
  /// The index of a skeleton's regions.
  std::string regionList(const std::string& texture) const;

 private:
  struct Frame {
    const Raster* raster;
    int x;
    int y;
  };

  static Atlas packed(const std::vector<const Raster*>& rasters, int width);
  Atlas() = default;

  std::vector<Frame> frames_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace bake

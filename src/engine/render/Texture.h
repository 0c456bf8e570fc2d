// A picture that can be drawn. It reaches the graphics driver only when it is first painted.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Shared.h"
#include "engine/render/Image.h"

namespace engine {

/// How texels are picked.
enum class Filter : uint8_t {
  Exact,   // one texel to a pixel: half the work for a software driver
  Smooth,  // between the four nearest
  Shrunk,  // from mipmaps, for pictures far below their own size
};

class Texture : public RefCounted {
 public:
  explicit Texture(Image image);
  /// Its pixels are undefined until they are patched or drawn into.
  Texture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Rect pixelRect() const { return {{}, {static_cast<float>(width_), static_cast<float>(height_)}}; }
  /// In points: the pixels over the content scale.
  Size size() const;

  /// An opaque picture is painted without blending.
  bool isOpaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }

  /// Replaces the pixels from (x, y), counted from the top left.
  void patch(int x, int y, Image image);

  /// For the painter: makes this the current texture and gives its name in the driver.
  unsigned bind(Filter filter);

 private:
  struct Patch {
    int x;
    int y;
    Image image;  // premultiplied
  };

  ~Texture() override;
  void allocate();
  void uploadPatches();

  int width_;
  int height_;
  bool opaque_ = false;
  std::vector<Patch> patches_;  // not yet with the driver
  unsigned name_ = 0;
  bool hasMipmaps_ = false;
  Filter filter_ = Filter::Smooth;
};

}  // namespace engine

// The surface that the host gives the engine, and how the game's points map onto its pixels.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class View {
 public:
  /// Whether a frame size has been given.
  bool isOpen() const { return !frameSize_.isEmpty(); }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }

  /// The whole surface, in pixels.
  Size frameSize() const { return frameSize_; }
  void setFrameSize(Size pixels) { frameSize_ = pixels; }

  /// What the game sees, in points: the frame size until one is set. All of it is always shown, as large as
  /// fits, between black bars if the surface has another shape.
  Size designSize() const { return designSize_.isEmpty() ? frameSize_ : designSize_; }
  void setDesignSize(Size points) { designSize_ = points; }

  /// Pixels of a picture file for each point.
  float contentScale() const { return contentScale_; }
  void setContentScale(float scale) { contentScale_ = scale; }

  /// Pixels of the surface for each point.
  float pixelsPerPoint() const;
  /// The pixels between the bars, from the surface's bottom left.
  Rect viewport() const;
  /// The point under a pixel that is counted from the surface's top left, as touch screens do.
  Vec2 pointAt(Vec2 pixel) const;
  /// The reverse of `pointAt`.
  Vec2 pixelAt(Vec2 point) const;

 private:
  std::string title_;
  Size frameSize_;
  Size designSize_;
  float contentScale_ = 1;
};

View& view();
inline Size visibleSize() { return view().designSize(); }

}  // namespace engine

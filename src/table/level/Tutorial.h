// One tip of the first level's lessons: a text and the point that its bubble points at.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/core/Shared.h"

namespace kavo {

class Tutorial : public engine::RefCounted {
 public:
  Tutorial() = default;
  Tutorial(engine::Vec2 posision, std::string text) : posision_(posision), text_(std::move(text)) {}
  ~Tutorial() override = default;

  /// In the overlay's coordinates.
  virtual engine::Vec2 getPosision() const { return posision_; }
  virtual void setPosision(engine::Vec2 posision) { posision_ = posision; }
  /// Already in the current language.
  virtual const std::string& getText() const { return text_; }
  virtual void setText(std::string text) { text_ = std::move(text); }
  /// Whether it has come up since the overlay was last reset.
  virtual bool getShow() const { return show_; }
  virtual void setShow(bool show) { show_ = show; }

 private:
  engine::Vec2 posision_;
  std::string text_;
  bool show_ = false;
};

}  // namespace kavo

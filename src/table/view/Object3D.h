// One ball as a solid, turned on screen the way it is turned on the table.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/scene/MeshSprite.h"
#include "simulation/physics/BallType.h"

namespace kavo {

class Object3D : public engine::MeshSprite {
 public:
  /// Nothing when a file cannot be loaded.
  static engine::Shared<Object3D> create(std::string_view meshFile);
  static engine::Shared<Object3D> create(std::string_view meshFile, std::string_view textureFile);

  using MeshSprite::setRotation;
  /// In the screen's axes.
  void setRotation(const engine::Orientation& rotation);
  /// From a ball's body axes.
  void setRotation(const std::array<RealVector, 3>& bodyAxes);
  void updatePhysic(const BallType& ball, const std::function<engine::Vec2(RealVector)>& toScreen);

  /// A standard object turns only as any node does, whatever matrix it is given.
  bool getStandard() const { return standard_; }
  void setStandard(bool standard);

 private:
  engine::Orientation matrix_ = engine::kUnturned;
  bool standard_ = false;
};

}  // namespace kavo

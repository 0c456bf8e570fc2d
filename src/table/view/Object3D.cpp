#include "table/view/Object3D.h"

namespace kavo {

engine::Shared<Object3D> Object3D::create(std::string_view meshFile) {
  auto object = engine::make<Object3D>();
  return object->setMesh(meshFile) ? object : nullptr;
}

engine::Shared<Object3D> Object3D::create(std::string_view meshFile, std::string_view textureFile) {
  auto object = create(meshFile);
  return object && object->setTexture(textureFile) ? object : nullptr;
}

void Object3D::setRotation(const engine::Orientation& rotation) {
  matrix_ = rotation;
  setOrientation(standard_ ? engine::kUnturned : matrix_);
}

void Object3D::setRotation(const std::array<RealVector, 3>& bodyAxes) {
  // The physics already turns the axes in the screen's frame. They only change names here, as the table's do:
  // its y is the screen's x, and its x points down.
  const RealVector rows[] = {bodyAxes[1], bodyAxes[0] * -1, bodyAxes[2]};
  engine::Orientation matrix;
  auto entry = matrix.begin();
  for (const RealVector& row : rows) {
    for (const double value : {row.x, row.y, row.z}) *entry++ = static_cast<float>(value);
  }
  setRotation(matrix);
}

void Object3D::updatePhysic(const BallType& ball, const std::function<engine::Vec2(RealVector)>& toScreen) {
  setPosition(toScreen(ball.r));
  setRotation(ball.b);
}

void Object3D::setStandard(bool standard) {
  standard_ = standard;
  setRotation(matrix_);
}

}  // namespace kavo

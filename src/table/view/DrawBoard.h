// The table's cushions and pockets as the physics has them, drawn over its picture to check that the two
// agree.
#pragma once

#include "engine/scene/Node.h"
#include "simulation/board/BoardModel.h"

namespace kavo {

/// One-point lines along the cushions' noses and the pockets' jaws, and a circle round each pocket, in the
/// node's colour. The vertical edges at the cushions' ends are points in plan, and show as the lines' ends.
class DrawBoard : public engine::Node {
 public:
  /// The circles are this smooth.
  static constexpr int kPocketSegments = 100;

  static engine::Shared<DrawBoard> create() { return engine::make<DrawBoard>(); }

  /// Nothing is drawn without one.
  const TableInfo* getTableInfo() const { return tableInfo_.get(); }
  void setTableInfo(const TableInfo* table) { tableInfo_ = table; }
  /// Points per metre, as the table view has them.
  double getPPM() const { return ppm_; }
  void setPPM(double ppm) { ppm_ = ppm; }
  /// Where the table's centre lies in the node.
  engine::Vec2 getCenter() const { return center_; }
  void setCenter(engine::Vec2 center) { center_ = center; }

  /// Where a place on the table lies in the node.
  engine::Vec2 pointOf(RealVector place) const { return center_ + physicToGL(place, ppm_); }

 protected:
  void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

 private:
  engine::Shared<const TableInfo> tableInfo_;  // kept while this node draws it
  double ppm_ = 0;
  engine::Vec2 center_;
};

}  // namespace kavo

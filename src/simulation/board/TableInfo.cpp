/*
 * Loads a table's parameters from its JSON object and derives the walls from them.
 */
#include "simulation/board/TableInfo.h"

#include "engine/core/Log.h"
#include "framework/core/Keys.h"
#include "framework/core/ZrObject.h"
#include "simulation/board/TableGeometry.h"

namespace kavo {

void TableInfo::updateData(const tarvo::ZrObject* table) {
  using namespace tarvo::tableKey;
  const tarvo::ZrObject& data = tarvo::ZrObject::orNull(table);
  mass_ = data[kMass].asDouble();
  tableWidth_ = data[kTableWidth].asDouble();
  gravity_ = data[kGravity].asFloat();
  muRoll_ = data[kMuRoll].asFloat();
  muBall_ = data[kMuBall].asDouble();
  muSlide_ = data[kMuSlide].asDouble();
  slideThreshSpeed_ = data[kSlideThreshSpeed].asFloat();
  ballDiameter_ = data[kDiameter].asDouble();
  // Has to come last, because the walls are built from the width and ball diameter just read.
  buildWalls();
}

// Replaces the whole set of borders, so repeated updates do not pile up walls.
void TableInfo::buildWalls() { borders_ = tableGeometry(tableWidth_, ballDiameter_); }

void TableInfo::test() const { engine::log("test"); }

}  // namespace kavo

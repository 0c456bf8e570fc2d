// The shape of a pool table. The numbers of borders and pockets appear in stored codes and must not change.
#pragma once

#include "simulation/physics/BordersType.h"

namespace kavo {

/// Borders 0-5 are the cushions, 6-17 the edges at their ends, 18-25 the jaws of the corner pockets, 26-29
/// those of the side pockets and 30-31 the bed. Pockets 0-2 lie along x > 0 and 3-5 along x < 0, by rising y.
BordersType tableGeometry(double tableWidth, double ballDiameter);

}  // namespace kavo

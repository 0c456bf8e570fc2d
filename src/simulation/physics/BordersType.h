// What a ball can run into: cushions, jaws and the bed, and the pockets.
#pragma once

#include <array>

#include "simulation/physics/RealVector.h"

namespace kavo {

constexpr int kBorderCount = 32;
/// The last two borders are the halves of the bed.
constexpr int kFirstBedBorder = 30;
constexpr int kPocketCount = 6;

enum class BorderShape {
  Point = 1,  // pnt1
  Edge = 2,   // the segment from pnt1 to pnt2
  Face = 3,   // the triangle pnt1, pnt2, pnt3
};

struct AdvBorderType {
  BorderShape type = BorderShape::Face;
  RealVector pnt1;
  RealVector pnt2;
  RealVector pnt3;
  RealVector normal;          // of a face: a unit vector towards the side that balls come from
  double frictionFactor = 0;  // the impulse along the border, per unit of impulse into it
  double lossFast = 0;        // share of the energy of approach that a hard hit loses
  double lossSlow = 0;        // the same for a soft hit
  double lossSpeed = 0;       // m/s; the scale between hard and soft
};

struct HoleType {
  RealVector pos;    // centre
  RealVector inner;  // the point of the rim that faces the bed
  double radius = 0;
};

struct BordersType {
  int nrborder = 0;
  std::array<AdvBorderType, kBorderCount> border;
  int nrhole = 0;
  std::array<HoleType, kPocketCount> hole;
  /// A ball whose centre stays within this far of the table's centre, across and along, reaches no cushion
  /// and no pocket. It only saves work: zero gives the same results.
  RealVector openExtent;

  /// Whether a ball at `r` with velocity `v` is in the open from `dt` ago until `dt` from now.
  bool isInTheOpen(RealVector r, RealVector v, double dt) const {
    return std::abs(r.x) + std::abs(v.x) * dt < openExtent.x &&
           std::abs(r.y) + std::abs(v.y) * dt < openExtent.y;
  }
};

}  // namespace kavo

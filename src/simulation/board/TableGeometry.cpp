#include "simulation/board/TableGeometry.h"

#include <algorithm>

namespace kavo {
namespace {

// Metres.
constexpr double kCornerCut = 0.07876699593052022;  // from a corner to the end of a cushion
constexpr double kSideHalfGap = 0.06673895;
constexpr double kBedClearance = 0.0001;                      // under a resting ball
constexpr double kCornerPocketOffset = 0.035355339059327376;  // beyond the corner, in x and in y
constexpr double kCornerPocketRadius = 0.065;
constexpr double kSidePocketOffset = 0.0625;
constexpr double kSidePocketRadius = 0.0575;
constexpr double kOpenMargin = 0.001;

/// A jaw is a long thin triangle that reaches this far out from the cushion's line.
constexpr double kJawReach = 1;
/// How far a corner jaw runs along its cushion over that reach, and the parts of its normal.
constexpr double kCornerJawRun = 1.02815;
constexpr double kCornerJawAcross = 0.7168521260959082;
constexpr double kCornerJawAlong = 0.6972252357106534;
/// A side jaw's tip lies this far past the middle of the table.
constexpr double kSideJawTip = 0.19723105;
constexpr double kSideJawAcross = 0.25522757954632286;
constexpr double kSideJawAlong = 0.9668810074869222;

constexpr AdvBorderType kRubber{.frictionFactor = 0.1, .lossFast = 0.1, .lossSlow = 0.4, .lossSpeed = 1.0};
constexpr AdvBorderType kSlate{.frictionFactor = 0.5, .lossFast = 0.6, .lossSlow = 0.99, .lossSpeed = 1.5};

/// A quarter of the table, as the signs of its coordinates.
struct Quarter {
  double x;
  double y;
};
constexpr Quarter kCushionOrder[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Quarter kCornerOrder[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
constexpr Quarter kSideOrder[] = {{-1, 1}, {-1, -1}, {1, 1}, {1, -1}};

class Builder {
 public:
  Builder(double tableWidth, double ballDiameter)
      : halfWidth_(static_cast<float>(tableWidth * 0.5) * 0.5),
        halfLength_(tableWidth * 0.5),
        up_{0, 0, ballDiameter / 2} {}

  BordersType build() {
    addCushions();
    addEdges();
    addJaws();
    addBed();
    addPockets();
    const double margin = std::max(up_.z, kCornerPocketRadius - kCornerPocketOffset) + kOpenMargin;
    borders_.openExtent = {halfWidth_ - margin, halfLength_ - margin, 0};
    return borders_;
  }

 private:
  // The three places in a quarter at which a cushion ends.
  RealVector longCushionEnd(Quarter q) const {
    return {q.x * halfWidth_, q.y * (halfLength_ - kCornerCut), 0};
  }
  RealVector shortCushionEnd(Quarter q) const {
    return {q.x * (halfWidth_ - kCornerCut), q.y * halfLength_, 0};
  }
  RealVector sidePocketEnd(Quarter q) const { return {q.x * halfWidth_, q.y * kSideHalfGap, 0}; }

  void addCushions() {
    const auto addCushion = [&](RealVector from, RealVector to, RealVector normal) {
      addFace(kRubber, from - up_, to, from + up_, normal);
    };
    for (const Quarter q : kCushionOrder) addCushion(longCushionEnd(q), sidePocketEnd(q), {-q.x, 0, 0});
    for (const double y : {1, -1}) addCushion(shortCushionEnd({-1, y}), shortCushionEnd({1, y}), {0, -y, 0});
  }

  void addEdges() {
    for (const Quarter q : kCornerOrder) {
      addEdge(longCushionEnd(q));
      addEdge(shortCushionEnd(q));
    }
    for (const Quarter q : kSideOrder) addEdge(sidePocketEnd(q));
  }

  void addJaws() {
    const auto addJaw = [&](RealVector end, RealVector tip, RealVector normal) {
      addFace(kRubber, end - up_, end + up_, tip, normal);
    };
    for (const Quarter q : kCornerOrder) {
      addJaw(longCushionEnd(q), longCushionEnd(q) + RealVector{q.x * kJawReach, q.y * kCornerJawRun, 0},
             {-q.x * kCornerJawAcross, q.y * kCornerJawAlong, 0});
      addJaw(shortCushionEnd(q), shortCushionEnd(q) + RealVector{q.x * kCornerJawRun, q.y * kJawReach, 0},
             {q.x * kCornerJawAlong, -q.y * kCornerJawAcross, 0});
    }
    for (const Quarter q : kSideOrder) {
      addJaw(sidePocketEnd(q), {q.x * (halfWidth_ + kJawReach), -q.y * kSideJawTip, 0},
             {-q.x * kSideJawAcross, -q.y * kSideJawAlong, 0});
    }
  }

  void addBed() {
    const auto corner = [&](double x, double y) {
      return RealVector{x * halfWidth_, y * halfLength_, -up_.z - kBedClearance};
    };
    addFace(kSlate, corner(-1, -1), corner(1, -1), corner(1, 1), vec_ez());
    addFace(kSlate, corner(-1, -1), corner(-1, 1), corner(1, 1), vec_ez());
  }

  void addPockets() {
    const double cornerY = halfLength_ + kCornerPocketOffset;
    for (const double x : {1, -1}) {
      const double cornerX = x * (halfWidth_ + kCornerPocketOffset);
      addPocket({cornerX, -cornerY, 0}, kCornerPocketRadius);
      addPocket({x * (halfWidth_ + kSidePocketOffset), 0, 0}, kSidePocketRadius);
      addPocket({cornerX, cornerY, 0}, kCornerPocketRadius);
    }
  }

  void addFace(AdvBorderType face, RealVector a, RealVector b, RealVector c, RealVector normal) {
    face.pnt1 = a;
    face.pnt2 = b;
    face.pnt3 = c;
    face.normal = normal;
    borders_.border[borders_.nrborder++] = face;
  }

  void addEdge(RealVector place) {
    AdvBorderType edge = kRubber;
    edge.type = BorderShape::Edge;
    edge.pnt1 = place - up_;
    edge.pnt2 = place + up_;
    borders_.border[borders_.nrborder++] = edge;
  }

  void addPocket(RealVector centre, double radius) {
    borders_.hole[borders_.nrhole++] = {centre, centre - vec_unit(centre) * radius, radius};
  }

  double halfWidth_;  // passes through a float; stored layouts rest against the cushions that this gives
  double halfLength_;
  RealVector up_;  // from a ball's centre to its top, which is also the top of the cushions
  BordersType borders_;
};

}  // namespace

BordersType tableGeometry(double tableWidth, double ballDiameter) {
  return Builder(tableWidth, ballDiameter).build();
}

}  // namespace kavo

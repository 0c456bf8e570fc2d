// Balls must bounce and drop where the paint says: finds the edges in the baked tables and compares them with
// the simulation's cushions, jaws and pockets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/System.h"
#include "bake/art/Image.h"
#include "simulation/board/DefaultBoard.h"
#include "simulation/board/TableGeometry.h"
#include "support/paths/Paths.h"

namespace {

using kavo::RealVector;

constexpr double kBedLength = 960;  // px of the 1280 set, like every length here
constexpr double kTolerance = 2;

double tableParameter(const char* name) { return kavo::defaultBoard()->at("table")->at(name)->asDouble(); }

class PaintedTable : public testing::TestWithParam<std::tuple<const char*, int>> {
 protected:
  /// How far past `edge` the paint steps from dark to light along `direction`, a unit vector: out of the
  /// shadow onto a cushion, or out of a pocket.
  double offsetOfPaint(RealVector edge, RealVector direction) const {
    constexpr double kReach = 5;
    constexpr double kStep = 0.25;
    constexpr double kEdgeRise = 18;  // of 255 within two pixels; the cloth's nap stays below it
    for (double at = -kReach; at < kReach; at += kStep) {
      if (brightness(edge, direction, at + 1) - brightness(edge, direction, at - 1) > kEdgeRise)
        return at + 1;
    }
    return kReach;
  }

  const double pixelsPerMetre_ = kBedLength / tableParameter("tableWidth");
  const kavo::BordersType table_ =
      kavo::tableGeometry(tableParameter("tableWidth"), tableParameter("diameter"));

 private:
  // The picture is the left half, and is mirrored for the right.
  double brightness(RealVector from, RealVector direction, double distance) const {
    const double scale = half_.width() / 560.0;
    const double x =
        half_.width() - scale * std::abs(from.y * pixelsPerMetre_ + direction.y * distance) - 0.5;
    const double y = half_.height() / 2.0 + scale * (from.x * pixelsPerMetre_ + direction.x * distance) - 0.5;
    const auto pixel = [&](int right, int down) -> double {
      const bake::Pixel& p =
          half_.at(std::min(static_cast<int>(x) + right, half_.width() - 1), static_cast<int>(y) + down);
      return std::max({p.red, p.green, p.blue});
    };
    const double across = x - std::floor(x);
    return std::lerp(std::lerp(pixel(0, 0), pixel(1, 0), across), std::lerp(pixel(0, 1), pixel(1, 1), across),
                     y - std::floor(y));
  }

  const bake::Image half_ = bake::Image::fromPng(bake::readFile(
      support::bundlePath(std::string("game.bundle/") + std::get<0>(GetParam()) + "/table/table_capdo" +
                          std::to_string(std::get<1>(GetParam())) + ".png")));
};

TEST_P(PaintedTable, CushionsAndJawsLieOnTheSimulations) {
  constexpr double kJawLength = 12;  // what shows of the shorter jaws before the pocket covers them
  constexpr double kCorner = 4;      // at a face's very end the next face's paint is as near
  int faces = 0;
  for (int index = 0; index < kavo::kFirstBedBorder; ++index) {
    const kavo::AdvBorderType& face = table_.border[index];
    if (face.type != kavo::BorderShape::Face) continue;
    ++faces;
    // A jaw's first two points are one above the other, and its third is far out beyond the table.
    const bool isJaw = face.pnt1.x == face.pnt2.x && face.pnt1.y == face.pnt2.y;
    const RealVector end = isJaw ? face.pnt3 : face.pnt2;
    const double length = std::hypot(end.x - face.pnt1.x, end.y - face.pnt1.y) * pixelsPerMetre_;
    const double last = isJaw ? kJawLength : length - kCorner;
    for (const double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      const double along = std::lerp(kCorner, last, share) / length;
      const RealVector point = {std::lerp(face.pnt1.x, end.x, along), std::lerp(face.pnt1.y, end.y, along),
                                0};
      EXPECT_NEAR(offsetOfPaint(point, {-face.normal.x, -face.normal.y, 0}), 0, kTolerance)
          << "border " << index << " at " << share;
    }
  }
  EXPECT_EQ(faces, 6 + 12);
}

TEST_P(PaintedTable, PocketsLieOnTheSimulations) {
  for (const kavo::HoleType& pocket : table_.hole) {
    for (int degrees = 0; degrees < 360; degrees += 30) {
      const double angle = degrees * std::numbers::pi / 180;
      const RealVector outwards = {std::cos(angle), std::sin(angle), 0};
      const RealVector rim = {pocket.pos.x + pocket.radius * outwards.x,
                              pocket.pos.y + pocket.radius * outwards.y, 0};
      EXPECT_NEAR(offsetOfPaint(rim, outwards), 0, kTolerance)
          << "pocket at " << pocket.pos.x << ", " << pocket.pos.y << ", towards " << degrees;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seasons, PaintedTable,
                         testing::Combine(testing::Values("1280", "800"), testing::Range(1, 7)));

}  // namespace

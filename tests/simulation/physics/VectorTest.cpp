/*
 * Checks the vector and approximate maths that the simulation is built on, mostly with inputs
 * whose answers can be worked out by hand. The free functions and ZrVec3 cover similar ground but
 * differ at the edges, for example in the unit of a zero vector, so they are tested apart. The
 * length comparison is held to exact agreement with the square root, while the fast functions only
 * have to stay within a stated error.
 */
#include <limits>
#include <numbers>

#include "simulation/Tables.h"
#include "simulation/physics/FastMath.h"
#include "simulation/physics/ZrVec3.h"

namespace kavo {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

TEST(RealVector, DegenerateVectorsHaveDefinedAnswers) {
  // Too short to have a usable direction, so the answer is the null vector and not a division by
  // almost zero.
  EXPECT_EQ(vec_unit({1e-51, 0, 0}), vec_null());
  // Projecting onto a null vector gives the first vector back unchanged.
  EXPECT_EQ(vec_proj({1, 2, 3}, vec_null()), vec_xyz(1, 2, 3));
  RealVector v{1, 2, 3};
  rot_ax(vec_null(), &v, 1, 1);
  EXPECT_EQ(v, vec_xyz(1, 2, 3));
}

TEST(RealVector, RotatesAboutTheAxisAsTheScreenSeesIt) {
  // The three angles are not turns about x, y and z in that order: the third turns about z, the
  // first about -y and the second about +x.
  EXPECT_THAT(vec_rotate({1, 0, 0}, {0, 0, 0.3}), isNear({std::cos(0.3), std::sin(0.3), 0}));
  EXPECT_THAT(vec_rotate({1, 0, 0}, {kQuarterTurn, 0, 0}), isNear({0, 0, 1}));  // about -y
  EXPECT_THAT(vec_rotate({0, 1, 0}, {0, kQuarterTurn, 0}), isNear({0, 0, 1}));  // about +x
}

TEST(RealVector, TellsShorterAsTheRootWouldRightAtTheLength) {
  const double most = std::numeric_limits<double>::max();
  const auto expectAsTheRoot = [](RealVector v, double length) {
    ASSERT_EQ(vec_shorter(v, length), vec_abs(v) < length) << length << " " << v.x << " " << v.y;
  };
  // Beside ordinary lengths there are some whose squares underflow, nearly overflow or overflow.
  // For zero and a negative length the answer must be no.
  for (const double length : {static_cast<double>(0.05f), 1.0, 0.3, 3e-160, 1.3e154, 0.0, -1.0, most}) {
    // Squares a few units of the last place either side of the length's: roots there round to the length.
    double square = length * length;
    for (int k = 0; k < 4; ++k) square = std::nextafter(square, 0);
    const double side = length * (1 - 1e-6);
    // Walks from four rounding steps below the squared length to three above it. Lengths whose
    // square is zero, subnormal or infinite are left out, as they have no such neighbours.
    for (int k = 0; k < 8 && std::isnormal(length * length); ++k, square = std::nextafter(square, most)) {
      const RealVector v{side, std::sqrt(square - side * side), 0};
      // Confirms that the vector built from the two sides really has the square under test.
      ASSERT_EQ(vec_abssq(v), square);
      expectAsTheRoot(v, length);
    }
    // Lengths across the margin within which the root is taken.
    for (const double offset : {-1e-9, 0.0, 1e-9}) {
      // Three equal components of length / sqrt(3) make a vector of about the wanted length. The
      // offsets then test just outside the margin as well as in its middle.
      double part = length * (1 + offset) / std::sqrt(3);
      for (int k = 0; k < 100; ++k) part = std::nextafter(part, 0);
      for (int k = 0; k < 200; ++k, part = std::nextafter(part, most))
        expectAsTheRoot({part, -part, part}, length);
    }
  }
  EXPECT_FALSE(vec_shorter({std::nan(""), 0, 0}, 1));
  EXPECT_FALSE(vec_shorter({1, 0, 0}, std::nan("")));
  // The sum of squares overflows to infinity, which must not pass for shorter.
  EXPECT_FALSE(vec_shorter({most, most, 0}, most));
}

TEST(RealVector, MeasuresLinesPlanesAndTriangles) {
  // The foot of the perpendicular lies at x = 5, past the second point, so the line has no ends.
  // The distance is sqrt(3² + 4²) = 5.
  EXPECT_DOUBLE_EQ(vec_ndist({5, 3, 4}, {0, 0, 0}, {2, 0, 0}), 5);
  EXPECT_DOUBLE_EQ(vec_angle({2, 0, 0}, {0, 0, 3}), kQuarterTurn);
  // The line from the origin along (4, 8, 4) meets the plane z = 1 a quarter of the way along.
  EXPECT_THAT(vec_surf_proj({0, 0, 0}, {4, 8, 4}, {0, 0, 2}, {9, 9, 1}), isNear({1, 2, 1}));
  EXPECT_DOUBLE_EQ(tri_area_xy({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0.5);
  // The volume is the signed area in x and y times the mean height. These corners run clockwise,
  // so -0.5 * 2 = -1.
  EXPECT_DOUBLE_EQ(tri_vol_xy({0, 0, 1}, {0, 1, 2}, {1, 0, 3}), -1);
}

TEST(ZrVec3, ChainsInPlaceAndProjectsTheOtherOntoItself) {
  const auto plain = [](const ZrVec3& v) { return RealVector{v.x, v.y, v.z}; };
  EXPECT_EQ(plain(ZrVec3(1, 0, 0).add({1, 0, 0}).mul(2).cross({0, 1, 0})), vec_xyz(0, 0, 4));
  // The zero vector becomes (1, 1, 1) here, whereas vec_unit gives a null vector.
  EXPECT_EQ(plain(ZrVec3::ZERO.unit()), vec_xyz(1, 1, 1));
  EXPECT_EQ(plain(ZrVec3(2, 0, 0).project({3, 4, 0})), vec_xyz(3, 0, 0));
  EXPECT_DOUBLE_EQ(ZrVec3(5, 3, 4).nDist({0, 0, 0}, {2, 0, 0}), 5);
  EXPECT_THAT(plain(ZrVec3(1, 0, 0).rotate({kQuarterTurn, 0, 0})), isNear({0, 0, 1}, 1e-6));
}

TEST(FastMath, StaysCloseToTheRealFunctions) {
  for (const float x : {0.01f, 0.3f, 1.f, 1.7f, 2.f, 3.9f, 20.f}) {
    SCOPED_TRACE(x);
    // The ratio tests the relative error, since these results grow large. Sine and cosine below
    // are held to an absolute error.
    EXPECT_NEAR(fastsqrt(x) / std::sqrt(x), 1, 1e-4);
    EXPECT_NEAR(fastexp(x) / std::exp(x), 1, 0.04);
    EXPECT_NEAR(fastpow(x, 1.5) / std::pow(x, 1.5), 1, 0.1);
    EXPECT_NEAR(fastsin(-x), std::sin(-x), 1e-3);
    EXPECT_NEAR(fastcos(-x), std::cos(x), 1e-3);
    EXPECT_NEAR(fastatan(x / 20), std::atan(x / 20), 0.002);
    // Using 1 - x takes the second argument from positive through zero to negative, so more than
    // one quadrant is covered.
    EXPECT_NEAR(fastatan2(-x, 1 - x), std::atan2(-x, 1 - x), 0.075);
  }
  EXPECT_EQ(fastsqrt(0), 0);
  // A far negative power must end at zero and not wrap round to some large number.
  EXPECT_EQ(fastexp(-1e6), 0);
}

}  // namespace
}  // namespace kavo

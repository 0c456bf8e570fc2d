// Writes the mesh of a ball: a sphere whose texture is a map in longitude and latitude.
#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "bake/Steps.h"

namespace bake {
namespace {

/// The table draws the mesh at 4.3 times this, which is the 31.5 px of a 70 mm ball.
constexpr double kRadius = 3.66;
/// Enough to keep the outline within a tenth of a pixel of a circle.
constexpr int kMeridians = 32;
constexpr int kBands = 16;

void writePoints(std::ostream& obj) {
  for (int ring = 0; ring <= kBands; ++ring) {
    for (int meridian = 0; meridian <= kMeridians; ++meridian) {
      const double u = static_cast<double>(meridian) / kMeridians;
      const double v = static_cast<double>(ring) / kBands;
      const double longitude = 2 * std::numbers::pi * u;
      const double latitude = std::numbers::pi * (v - 0.5);
      const double x = std::cos(latitude) * std::sin(longitude);
      const double y = std::sin(latitude);
      const double z = std::cos(latitude) * std::cos(longitude);
      obj << "v " << kRadius * x << ' ' << kRadius * y << ' ' << kRadius * z << '\n';
      obj << "vt " << u << ' ' << v << '\n';
    }
  }
}

// Counter-clockwise seen from outside. At a pole, one triangle of each quad would have no area.
void writeFaces(std::ostream& obj) {
  const auto face = [&obj](int a, int b, int c) {
    obj << "f " << a << '/' << a << ' ' << b << '/' << b << ' ' << c << '/' << c << '\n';
  };
  for (int band = 0; band < kBands; ++band) {
    for (int meridian = 0; meridian < kMeridians; ++meridian) {
      const int south = 1 + band * (kMeridians + 1) + meridian;
      const int north = south + kMeridians + 1;
      if (band > 0) face(south, south + 1, north + 1);
      if (band < kBands - 1) face(south, north + 1, north);
    }
  }
}

}  // namespace

void bakeBallMesh(Bakery& bakery) {
  std::ostringstream obj;
  obj << std::fixed << std::setprecision(5);
  writePoints(obj);
  writeFaces(obj);
  bakery.put("data/Ball3.obj", obj.str());
}

}  // namespace bake

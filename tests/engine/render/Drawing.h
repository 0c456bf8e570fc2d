// What the drawing tests share: a small stage, files made on the spot, the log, and comparing colours.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrame.h"
#include "support/engine/Stage.h"

namespace engine {

// GoogleTest uses this to show a colour in a failure. The plus signs turn the channels into ints,
// since bytes would print as characters.
inline void PrintTo(Color color, std::ostream* out) {
  *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

// Alpha is not compared, so a difference in it goes unnoticed.
MATCHER_P2(IsNear, wanted, tolerance, "") {
  return std::abs(arg.r - wanted.r) <= tolerance && std::abs(arg.g - wanted.g) <= tolerance &&
         std::abs(arg.b - wanted.b) <= tolerance;
}

// The fixture for drawing tests. Its constructor makes saved files findable and starts the log; a
// test then fills the stage through place and checks pixels with expectColors.
class Drawing : public testing::Test {
 protected:
  struct Spot {
    Vec2 place;
    Color color;
  };

  Drawing() {
    // Lets a file saved by write be loaded by its bare name.
    files::addSearchPath(files::writableDirectory());
    setLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  // The sink holds `this`, so it must go before `logged` does.
  ~Drawing() override { setLogSink(nullptr); }

  /// Red, green (to its right), blue (below it) and white.
  static Image quarters(int side) {
    constexpr Color kColors[] = {color::kRed, color::kGreen, color::kBlue, color::kWhite};
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
      // Integer division picks the half first, so the order of the factors matters. With side 4,
      // (3, 1) gives 0 * 2 + 1, green, and (0, 2) gives 1 * 2 + 0, blue.
      for (int x = 0; x < side; ++x) image.at(x, y) = kColors[y * 2 / side * 2 + x * 2 / side];
    }
    return image;
  }
  static Shared<SpriteFrame> frameOf(Image image) {
    return SpriteFrame::fromTexture(make<Texture>(std::move(image)));
  }
  static void write(const std::string& name, std::string_view bytes) {
    // A failed ASSERT leaves only this function; the test itself goes on.
    ASSERT_TRUE(files::writeAtomically(files::writablePath(name), bytes));
  }
  static void write(const std::string& name, const Image& image) {
    ASSERT_TRUE(image.savePng(files::writablePath(name)));
  }

  template <class T>
  T* place(Shared<T> node, Vec2 position) {
    node->setPosition(position);
    // The reference moves to the stage, and the bare pointer returned does not keep the node
    // alive.
    return stage.add(std::move(node));
  }

  void expectColors(const std::vector<Spot>& spots) {
    // One picture serves all spots, so they are judged on the same drawing.
    const Image picture = stage.picture();
    for (const Spot& spot : spots) {
      EXPECT_THAT(support::Stage::colorIn(picture, spot.place), IsNear(spot.color, 3))
          << "at " << spot.place.x << ", " << spot.place.y;
    }
  }

  /// Expects `load` to give nothing and to say why in one line.
  template <class Load>
  void expectRefused(const std::string& what, Load load) {
    // Drops earlier lines, so the count covers this load alone.
    logged.clear();
    EXPECT_FALSE(load()) << what;
    EXPECT_THAT(logged, testing::SizeIs(1)) << what;
  }

  support::Stage stage{{200, 100}};
  std::vector<std::string> logged;
};

}  // namespace engine

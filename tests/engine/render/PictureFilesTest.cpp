/*
 * Checks how pictures, textures, atlas frames and meshes come in from files. Tests write small
 * files, load them through the engine and compare pixels, sizes or a refusal. The texture tests
 * rewrite files already loaded, so that a width tells whether memory or the file answered.
 */
#include "engine/files/PropertyList.h"
#include "engine/render/Drawing.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

using namespace color;
using PictureFiles = Drawing;

constexpr char kBackdrop[] = "game.bundle/800/public/bg_all.jpg";

// Describes one frame 10 pixels high. With x and width 10 it is the green quarter of a 20 pixel
// sheet.
std::string atlasWith(int x, int width) {
  const ValueMap place{{"x", x}, {"y", 0}, {"width", width}, {"height", 10}};
  return plist::format({{"texture", "sheet.png"}, {"frames", ValueMap{{"green.png", place}}}});
}

TEST_F(PictureFiles, PngKeepsEveryPixelAndJpegIsOpaque) {
  Image image = quarters(6);
  image.at(1, 4) = {200, 100, 50, 7};
  write("a.png", image);
  EXPECT_EQ(Image::load("a.png").value().pixels(), image.pixels());
  EXPECT_FALSE(textures::load("a.png")->isOpaque());

  const auto backdrop = textures::load(kBackdrop);
  ASSERT_TRUE(backdrop);
  EXPECT_TRUE(backdrop->isOpaque());
  EXPECT_GE(backdrop->width(), 800);
}

TEST_F(PictureFiles, BadPicturesAreRefused) {
  write("good.png", quarters(64));
  write("huge.png", Image(Image::kLargestSide + 1, 1));
  const std::string png = files::read("good.png").value();
  const std::string jpeg = files::read(kBackdrop).value();
  write("cut.png", png.substr(0, png.size() / 2));
  write("cut.jpg", jpeg.substr(0, jpeg.size() / 2));
  write("head.jpg", jpeg.substr(0, 4));
  write("empty.png", "");
  for (const char* file : {"missing.png", "huge.png", "cut.png", "cut.jpg", "head.jpg", "empty.png"}) {
    expectRefused(file, [&] { return Sprite::create(file); });
  }
}

TEST_F(PictureFiles, APictureDecodedToASmallerSideKeepsItsProportionsAndColours) {
  Image image = quarters(64);
  // Clear pixels lend their colour to none.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) image.at(x, y) = kClear;
  }
  // Each result pixel stands for a 32 by 32 block. The top left block has 16 of its 32 rows clear,
  // so its alpha is half of 255, rounded to 128, while its red stays full.
  const auto shrunk = Image::decode(image.encodePng().value(), "quarters", 2);
  ASSERT_TRUE(shrunk);
  EXPECT_EQ(shrunk->pixels(), (std::vector<Color>{kRed.withAlpha(128), kGreen, kBlue, kWhite}));

  const std::string jpeg = files::read(kBackdrop).value();
  const auto whole = Image::decode(jpeg).value();
  for (const int side : {100, 500, whole.width()}) {
    const auto small = Image::decode(jpeg, kBackdrop, side);
    ASSERT_TRUE(small);
    // The expected height is worked out from the width, so this holds for a backdrop at least as
    // wide as it is tall. One pixel is left for rounding.
    EXPECT_EQ(std::max(small->width(), small->height()), side);
    EXPECT_NEAR(small->height(), static_cast<double>(whole.height()) * side / whole.width(), 1) << side;
  }
}

TEST_F(PictureFiles, TexturesAreKeptUntilDropped) {
  write("a.png", Image(2, 2));
  write("b.png", Image(2, 2));
  const auto held = textures::load("a.png");
  textures::load("b.png");
  write("a.png", Image(4, 4));
  write("b.png", Image(4, 4));

  textures::dropUnused();
  // The file now holds 4 by 4 pixels, but the held texture is still found, by its full path too.
  // Nobody held b.png, so it is read anew.
  EXPECT_EQ(textures::load(files::writablePath("a.png")), held);
  EXPECT_EQ(textures::load("b.png")->width(), 4);
  // Dropping by name forgets even a texture that is held.
  textures::drop("a.png");
  EXPECT_EQ(textures::load("a.png")->width(), 4);
}

TEST_F(PictureFiles, TexturesThatNothingShowsAreKeptOnlyUpToABudget) {
  // Each 4 MB: the first let go are the first to leave once eight of them wait unused.
  constexpr int kPictures = 12;
  const auto name = [](int i) { return std::to_string(i) + ".png"; };
  for (int i = 0; i < kPictures; ++i) write(name(i), Image(1024, 1024));
  const auto held = textures::load(name(0));
  for (int i = 1; i < kPictures; ++i) textures::load(name(i));
  // A texture read again from its file shows the change.
  for (int i = 0; i < kPictures; ++i) write(name(i), Image(2, 2));

  EXPECT_EQ(textures::load(name(0)), held);
  EXPECT_EQ(textures::load(name(1))->width(), 2) << "the oldest unused has gone";
  EXPECT_EQ(textures::load(name(kPictures - 1))->width(), 1024) << "the last is kept";
}

TEST_F(PictureFiles, AtlasFramesComeBeforeFilesAndAreSizedByTheContentScale) {
  view().setContentScale(0.5f);
  write("sheet.png", quarters(20));
  write("green.png", Image(3, 3, kRed));
  write("sheet.plist", atlasWith(10, 10));
  ASSERT_TRUE(frames::loadAtlas("sheet.plist"));

  const Sprite* sprite = place(Sprite::create("green.png"), {50, 50});
  // Half a pixel per point makes the 10 pixel frame 20 points wide, from 40 to 60. Green rather
  // than red proves that the atlas won over the file.
  EXPECT_EQ(sprite->getContentSize(), (Size{20, 20}));
  expectColors({{{50, 50}, kGreen}, {{61, 50}, kBlack}});
  // In pixels the cut is {2, 1} with size {50, 3}. Moved by the frame's origin {10, 0} it starts
  // at {12, 1}, and its width is trimmed to the 8 pixels left in the frame.
  EXPECT_EQ(sprite->spriteFrame()->cut({{4, 2}, {100, 6}})->pixelRect(), (Rect{{12, 1}, {8, 3}}));
}

TEST_F(PictureFiles, BadAtlasesAndMeshesAreRefused) {
  write("sheet.png", quarters(20));
  // The first frame reaches to 25 on a 20 pixel sheet, the second overflows a 32-bit sum of x and
  // width, and the third text is cut short.
  for (const std::string& text :
       {atlasWith(15, 10), atlasWith(1, INT32_MAX), atlasWith(0, 10).substr(0, 200)}) {
    write("bad.plist", text);
    expectRefused(text, [] { return frames::loadAtlas("bad.plist"); });
  }
  EXPECT_FALSE(frames::find("green.png"));

  const std::string points = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\n";
  // No face at all, position 9 of 3, texture point 7 of 1, no texture points, and a count of 8
  // back from the end of 3.
  for (const char* face : {"", "f 1/1 2/1 9/1", "f 1/1 2/1 3/7", "f 1 2 3", "f 1/1 2/1 -8/1"}) {
    write("bad.obj", points + face);
    expectRefused(face, [] { return Mesh::load("bad.obj"); });
  }
}

}  // namespace
}  // namespace engine

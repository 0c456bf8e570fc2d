/*
 * Bakes small made-up source trees in a temporary folder and checks the files that come out, the
 * amount of work done and the errors raised. The fixture writes a valid tree under "in"; a test
 * alters it, calls bakeInto, and reads the bundle back through contents. The expression tests at
 * the end need no files and call the substitution directly.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "bake/BakeError.h"
#include "bake/Steps.h"
#include "bake/System.h"
#include "bake/art/Expression.h"
#include "bake/art/Image.h"
#include "support/paths/Paths.h"

namespace {

namespace fs = std::filesystem;
using bake::Pixel;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kRed = {255, 0, 0, 255};
constexpr Pixel kBlue = {0, 0, 255, 255};

// The row number n fills in the name, the height and the colour: row 1 gives tile_01.png, 16 by 8
// and red, row 2 gives tile_02.png, 16 by 16 and blue. Only word.jpg paints with the shared ink,
// which the test of repeated bakes relies on.
constexpr const char* kTiles = R"xml(
  <pictures folder="public" atlas="tiles">
    <picture name="tile_{{pad(n, 2)}}.png" w="16" h="{{n * 8}}">
      <row n="1" paint="{{red}}"/><row n="2" paint="#00f"/>
      <include src="shared/fill.svg" colour="{{paint}}"/>
    </picture>
    <picture name="word.jpg" w="32" h="16" atlas=""><text y="12" fill="url(#ink)">Bi-a</text></picture>
  </pictures>)xml";

constexpr const char* kSounds = R"(
  <sounds><sound name="hiss.ogg">
    <layer>synth .05 whitenoise gain -9</layer><layer volume=".2">synth .05 sine 440</layer>
  </sound></sounds>)";

class Baker : public testing::Test {
 protected:
  Baker() {
    write("art/shared/palette.xml", R"(<palette red="#f00"/>)");
    writeInk("#fff");
    write("art/shared/fill.svg", R"(<svg><rect width="{{w}}" height="{{h}}" fill="{{colour}}"/></svg>)");
    write("art/tiles.xml", kTiles);
  }

  // Paths are relative to the source folder, so "art/x.xml" lands in "in/art/x.xml".
  void write(const std::string& source, const std::string& text) {
    bake::writeFile(dir_ / "in/" + source, text);
  }

  // Lets a test change what a picture depends on while the picture's own XML stays as it was.
  void writeInk(const std::string& colour) {
    write("art/shared/defs.svg",
          "<svg><linearGradient id='ink'><stop stop-color='" + colour + "'/></linearGradient></svg>");
  }

  /// Gives how many things had to be made.
  int bakeInto(const std::string& bundle = "out") {
    // One bakery goes through all the steps, so the count covers pictures, skeletons and sounds
    // together. Each call makes a new one, and baking again into the same bundle shows what is
    // redone.
    bake::Bakery bakery({.source = dir_ / "in", .bundle = dir_ / bundle});
    bake::bakePictures(bakery);
    bake::bakeSkeletons(bakery);
    bake::bakeSounds(bakery);
    bakery.finish();
    return bakery.madeCount();
  }

  // Maps each file's path within the bundle to its bytes. Relative paths let bundles in different
  // folders be compared as whole maps.
  std::map<std::string, std::string> contents(const std::string& bundle = "out") const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir_ / bundle)) {
      if (entry.is_regular_file()) {
        files[entry.path().lexically_relative(dir_ / bundle)] = bake::readFile(entry.path());
      }
    }
    return files;
  }

  support::TempDir dir_;
};

TEST_F(Baker, DrawsAFamilyIntoBothSetsAndExtrudesItsFrames) {
  bakeInto();
  const auto files = contents();

  // The 800 set is 800/1280 = 0.625 of the drawn size, so 16 by 8 becomes 10 by 5, and (9, 4) is
  // the last pixel.
  const auto small = bake::Image::fromPng(files.at("game.bundle/800/public/tile_01.png"));
  EXPECT_EQ(std::pair(small.width(), small.height()), std::pair(10, 5));
  EXPECT_EQ(small.at(9, 4), kRed);
  // Every JPEG begins with these two bytes.
  EXPECT_THAT(files.at("game.bundle/1280/public/word.jpg"), testing::StartsWith("\xff\xd8"));

  const std::string& index = files.at("game.bundle/1280/plist/tiles.plist");
  const auto page = bake::Image::fromPng(files.at("game.bundle/1280/plist/tiles.png"));
  for (const auto& [name, colour] : {std::pair("tile_01.png", kRed), std::pair("tile_02.png", kBlue)}) {
    const size_t frame = index.find(name);
    // Reads the first number after the key, searching from the frame's name onwards, so that
    // another frame's earlier entry is not picked up.
    const auto field = [&](const std::string& key) {
      return std::stoi(index.substr(index.find_first_of("0123456789", index.find("<key>" + key, frame))));
    };
    // Filtering at a frame's edge reads one pixel beyond it.
    EXPECT_EQ(page.at(field("x") - 1, field("y") - 1), colour) << name;
    // Both checks are diagonal to a corner, so the paint must be extended sideways and up or down
    // at once. A frame of 20 by 10 at (2, 2) is read at (1, 1) and (22, 12).
    EXPECT_EQ(page.at(field("x") + field("width"), field("y") + field("height")), colour) << name;
  }
}

TEST_F(Baker, RedoesOnlyWhatChangedAndEndsAsACleanBakeWould) {
  write("sound/sounds.xml", kSounds);
  write("art/old.xml", R"(<pictures><picture name="old.png" w="8" h="8" folder="popup"/></pictures>)");
  bakeInto();
  // With nothing changed, nothing may be made again.
  EXPECT_EQ(bakeInto(), 0);

  // Four changes at once: a shared definition, a source that goes away, an output that is spoilt,
  // and a stray file in the bundle.
  writeInk("#0f0");
  fs::remove(dir_ / "in/art/old.xml");
  bake::writeFile(dir_ / "out/game.bundle/800/public/tile_01.png", "damaged");
  bake::writeFile(dir_ / "out/notes.txt", "not the baker's");
  // The spoilt tile is not among the four, yet the comparison below still demands that it be
  // restored.
  EXPECT_EQ(bakeInto(), 4);  // the one picture that uses the ink: drawn and compressed, for two sets

  bakeInto("clean");
  // The clean bundle never saw old.xml, so equality also proves that the outputs of the removed
  // source are gone. The stray file has to survive, and is added by hand.
  auto expected = contents("clean");
  expected["notes.txt"] = "not the baker's";
  // EXPECT_EQ would print both maps, images and all, on failure.
  EXPECT_TRUE(contents() == expected);
}

TEST_F(Baker, ABrokenSourceStopsTheBakeAndIsNamed) {
  // The outer element carries the defaults and the inner one overrides them, so a case states only
  // the attribute it is about.
  const auto picture = [](const std::string& attributes, const std::string& drawing = "") {
    return "<pictures folder='public' w='8' h='8' name='a.png'><picture " + attributes + ">" + drawing +
           "</picture></pictures>";
  };
  // The message must contain both the file and the complaint. In the JSON case, byte 11, counted
  // from 0, is the brace that closes while the list is still open.
  const struct {
    const char* file;
    std::string text;
    const char* complaint;
  } cases[] = {
      {"art/bad.xml", "<pictures>\n<picture>\n</pictures>", "art/bad.xml:3"},
      {"art/bad.xml", "<svg/>", "is not <pictures>"},
      {"art/bad.xml", picture("name='b.png'", "<rect x='{{nope}}'/>"), "b.png: {{nope}}: nothing is named"},
      {"art/bad.xml", picture("", "<rect fill='url(#nope)'/>"), "nothing has the id 'nope'"},
      {"art/bad.xml", picture("", "<include src='nope.svg'/>"), "nope.svg: cannot be read"},
      {"art/bad.xml", picture("", "<include src='bad.xml'/>"), "includes itself"},
      {"art/bad.xml", picture("", "<repeat var='i' from='0' to='1' step='0'/>"), "step of 0"},
      {"art/bad.xml", picture("", "<odd:shape/>"), "rsvg-convert failed"},
      {"art/bad.xml", picture("w='0'"), "w must be a whole number"},
      {"art/bad.xml", picture("name='a.gif'"), "must end in .png or .jpg"},
      {"art/bad.xml", picture("folder=''"), "needs a folder"},
      {"art/bad.xml", picture("folder='attic'"), "does not search the folder 'attic'"},
      {"art/zed.xml", picture("name='tile_01.png'"), "tile_01.png is also in art/tiles.xml"},
      {"art/animations/bad.json", "{\"bones\": [}", "at byte 11"},
      {"sound/bad.xml", "<sounds><sound name='a.ogg'><layer>synth nope</layer></sound></sounds>",
       "a.ogg: sox failed"},
  };
  for (const auto& bad : cases) {
    write(bad.file, bad.text);
    EXPECT_THAT([&] { bakeInto(); },
                ThrowsMessage<bake::BakeError>(testing::AllOf(HasSubstr(bad.file), HasSubstr(bad.complaint))))
        << bad.text;
    // Left in place, this file would break the next case's bake as well.
    fs::remove(dir_ / "in/" + bad.file);
  }

  // Here the message has to name the atlas, since the fault is in the page and not in one picture.
  write("art/big.xml", picture("atlas='huge' w='2047'"));
  EXPECT_THAT([&] { bakeInto(); },
              ThrowsMessage<bake::BakeError>(HasSubstr("atlas huge: its pictures do not fit")));
}

TEST(BakeExpression, Evaluates) {
  const bake::Values values = {{"w", "10"}, {"face", "#804000"}, {"none", ""}};
  // Results are compared as exact text. {{w - 4 - 3}} is 3 because subtraction groups from the
  // left, and w equals 10.0 because the two compare as numbers. The comma inside 'c, d' does not
  // split the arguments. Mixing a quarter of blue into red gives 191.25 and 63.75, which round to
  // bf and 40.
  const std::pair<const char*, const char*> cases[] = {
      {"{{1 + 2 * 3}} {{(1 + 2) * 3}} {{w - 4 - 3}} {{w / 4}} {{w % 4}} {{-w * .5}}", "7 9 3 2.5 2 -5"},
      {"{{w == 10.0}}{{w <= 9}}{{w > 3 * 3}}{{face != #804000}}", "1010"},
      {"{{if(none, 'a', 'b')}}{{if(w, 'c, d', 0)}}_{{pad(w, 3)}}", "bc, d_010"},
      {"{{lighten(face, .5)}} {{darken(face, 1)}} {{mix(#f00, #00f, .25)}}", "#c0a080 #000000 #bf0040"},
      {"{{sin(30)}} {{cos(270)}} {{max(w, 9)}}", "0.5 0 10"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(bake::substitute(text, values), expected);

  // Malformed text, division by zero, colours and numbers in each other's place and a surplus
  // argument must all throw, and not come out as text in a picture.
  for (const char* bad : {"{{w", "{{}}", "{{w +}}", "{{(w}}", "{{w w}}", "{{w / 0}}", "{{face + 1}}",
                          "{{'a}}", "{{darken(w, 1)}}", "{{darken(none, 1)}}", "{{sin(1, 2)}}"}) {
    EXPECT_THROW(bake::substitute(bad, values), bake::BakeError) << bad;
  }
}

}  // namespace

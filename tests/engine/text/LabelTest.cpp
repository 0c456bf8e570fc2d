/*
 * Checks labels from line breaking and kerning to sharpness, shared glyph sheets and refused
 * fonts. Expected widths are measured with the font itself through widthOf, and inkBox finds where
 * text was drawn. Labels placed on the stage are drawn when it steps or gives a picture.
 */
#include "engine/scene/Label.h"

#include "engine/files/PropertyList.h"
#include "engine/render/Drawing.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

using namespace color;

constexpr char kRegular[] = "fonts/RobotoSlab-Regular.ttf";
constexpr char kBold[] = "fonts/RobotoSlab-Bold.ttf";

struct Labels : Drawing {
  static float widthOf(std::string_view text) { return Label::create(text, kRegular, 20)->width(); }

  /// Around everything that is not black, in points.
  Rect inkBox() {
    const Image picture = stage.picture();
    std::optional<Rect> box;
    for (float y = 0; y < 100; ++y) {
      for (float x = 0; x < 200; ++x) {
        const Rect pixel{{x, y}, {1, 1}};
        // Sampled at pixel centres. The first inked pixel starts the box, and a black stage gives
        // an empty Rect.
        if (support::Stage::colorIn(picture, pixel.center()) != kBlack)
          box = box.value_or(pixel).unionWith(pixel);
      }
    }
    return box.value_or(Rect{});
  }
};

TEST_F(Labels, WrapAtSpacesAndInsideOverlongWords) {
  // Width 0 means no limit. An exact fit stays on the line, one point less breaks it, \r\n is one
  // break, and a width of 1 still takes a letter per line.
  const struct {
    const char* text;
    float width;
    int lines;
  } cases[] = {{"", 50, 0},
               {"one two one", 0, 1},
               {"one two one", widthOf("one two"), 2},
               {"one two one", widthOf("one two") - 1, 3},
               {"one\r\n\ntwo", 0, 3},
               {"mmmmm", widthOf("mm") + 1, 3},
               {"abc", 1, 3},
               {"bad \xff\xfe bytes", 0, 1}};
  for (const auto& row : cases) {
    const auto label = Label::create(row.text, kRegular, 20);
    label->setDimensions({row.width, 0});
    EXPECT_EQ(label->lineCount(), row.lines) << row.text << " in " << row.width;
    EXPECT_FLOAT_EQ(label->height(), row.lines * label->font()->lineHeight());
  }

  const auto narrow = Label::create("one one", kRegular, 20);
  // Room for part of the second word does not split it, and the space at the break adds no width.
  narrow->setMaxLineWidth(widthOf("one o"));
  EXPECT_FLOAT_EQ(narrow->width(), widthOf("one"));
}

TEST_F(Labels, KernAndHaveEveryVietnameseLetter) {
  EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.5f);
  for (const char* file : {kRegular, kBold}) {
    const auto font = Font::trueType(file, 20);
    for (const ShapedGlyph& glyph : font->shape(U"ăâđêôơưạảấầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹĐẪỰ")) {
      // Glyph 0 is what a font gives for a character that it lacks.
      EXPECT_NE(glyph.id, 0u);
    }
    // An e with both marks added separately must shape to the same glyph as the single letter.
    EXPECT_EQ(font->shape(U"e\u0323\u0302").front().id, font->shape(U"ệ").front().id);
  }
}

TEST_F(Labels, AlignInsideTheirDimensions) {
  Label* label = place(Label::create("H", kRegular, 20), {100, 50});
  label->setDimensions({200, 100});
  const struct {
    TextAlign horizontal;
    VerticalAlign vertical;
    Vec2 center;
  } cases[] = {{TextAlign::Left, VerticalAlign::Top, {8, 86}},
               {TextAlign::Center, VerticalAlign::Center, {100, 49}},
               {TextAlign::Right, VerticalAlign::Bottom, {192, 12}}};
  for (const auto& row : cases) {
    label->setAlignment(row.horizontal, row.vertical);
    EXPECT_LT(inkBox().center().distanceTo(row.center), 2) << row.center.x;
  }
}

TEST_F(Labels, AreAsSharpEnlargedAsTextMadeAtThatSize) {
  const auto pictureOf = [&](float fontSize, float scale, Vec2 position) {
    stage.scene().removeAllChildren();
    Label* label = place(Label::create("Lượt", kBold, fontSize), position);
    label->setAnchor(anchor::kBottomLeft);
    label->setScale(scale);
    stage.step();
    return stage.picture().pixels();
  };
  const auto wanted = pictureOf(40, 1, {20, 20});
  // Two blank pictures would match as well, so there must be ink.
  EXPECT_GT(std::ranges::count(wanted, kWhite), 300);
  // 10 enlarged 4 times is 40, and the position rounds to {20, 20}.
  EXPECT_TRUE(pictureOf(10, 4, {20.3f, 19.8f}) == wanted);
  // Half the design size doubles the pixels per point: 20 becomes 40 and {10, 10} becomes {20,
  // 20}.
  view().setDesignSize({100, 50});
  EXPECT_TRUE(pictureOf(20, 1, {10, 10}) == wanted);
}

TEST_F(Labels, ShareADrawCallAndOutliveAFullGlyphSheet) {
  place(Label::create("Kavo", kRegular, 20), {50, 50});
  place(Label::create("Bi-a", kBold, 33), {150, 50})->setTextColor(kYellow);
  const Image before = stage.picture();
  EXPECT_EQ(stage.drawCalls(), 1);

  // Four sizes of a whole alphabet crowd the glyph sheet; the small labels must afterwards look
  // the same to the pixel.
  for (float size = 200; size < 204; ++size) {
    Label* large = place(Label::create("ABCDEFGHIJKLMNOPQRSTUVWXYZ", kBold, size), {100, 50});
    stage.step();
    large->removeFromParent();
  }
  EXPECT_TRUE(stage.picture().pixels() == before.pixels());
}

TEST_F(Labels, DoNoWorkForTheirOwnText) {
  struct CountingFont : Font {
    float lineHeight() const override { return 10; }
    float ascent() const override { return 8; }
    std::vector<ShapedGlyph> shape(std::u32string_view line) const override {
      ++calls;
      return std::vector<ShapedGlyph>(line.size());
    }
    GlyphPicture picture(uint32_t, Vec2, float) const override {
      ++calls;
      return {};
    }
    mutable int calls = 0;
  };
  const auto font = make<CountingFont>();
  Label* label = stage.add(Label::create("12", font));
  stage.step();
  // The first step may shape and draw; from here the same string must cost nothing.
  font->calls = 0;
  label->setString("12");
  stage.step();
  EXPECT_EQ(font->calls, 0);
}

TEST_F(Labels, ShowBitmapFontsAndCharacterMaps) {
  write("two words.png", quarters(20));
  write("font.fnt", R"(common lineHeight=20 base=15
page id=0 file="two words.png"
char id=65 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=20 page=0
char id=66 x=0 y=10 width=10 height=10 xoffset=2 yoffset=10 xadvance=20 page=0
kerning first=65 second=66 amount=-4)");
  write("map.plist",
        plist::format(
            {{"texture", "two words.png"}, {"itemWidth", 10}, {"itemHeight", 10}, {"firstChar", 48}}));

  // The font lacks ?, which adds nothing: 20 - 4 + 20 gives 36. B starts at 16 and its offset of 2
  // moves the ink to 18.
  const Label* letters = place(Label::create("A?B", Font::bitmap("font.fnt")), {18, 10});
  EXPECT_EQ(letters->getContentSize(), (Size{36, 20}));
  // Cells count from 48, the digit 0, two to a row: 3 is the lower right, white, and 1 the upper
  // right, green.
  place(Label::create("31", Font::characterMap("map.plist")), {110, 50});
  expectColors({{{5, 15}, kRed},
                {{5, 5}, kBlack},
                {{17, 5}, kBlack},
                {{18, 5}, kBlue},
                {{105, 50}, kWhite},
                {{115, 50}, kGreen}});
}

TEST_F(Labels, BadFontsAreRefusedButASystemFontFallsBack) {
  write("cut.ttf", files::read(kRegular)->substr(0, 500));
  write("sheetless.fnt", "common lineHeight=20\nchar id=65 width=1 height=1 page=3");
  expectRefused("missing", [] { return Label::create("A", "missing.ttf", 20); });
  expectRefused("cut", [] { return Label::create("A", "cut.ttf", 20); });
  expectRefused("sheetless", [] { return Font::bitmap("sheetless.fnt"); });
  expectRefused("no cells", [] { return Font::characterMap(make<Texture>(8, 8), 0, 8, U'0'); });

  // An unknown family gets the width of the regular font, while the name of a font file selects
  // that font.
  EXPECT_EQ(Label::create("Kavo", Font::system("Some Sans", 20))->width(), widthOf("Kavo"));
  EXPECT_GT(Label::create("Kavo", Font::system(kBold, 20))->width(), widthOf("Kavo"));
}

}  // namespace
}  // namespace engine

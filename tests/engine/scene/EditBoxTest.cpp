/*
 * Checks how edit boxes take typing and keep long text inside. Typed text goes to the box tapped
 * last, and Enter calls back the fixture, which is the delegate of the boxes it adds.
 */
#include "engine/scene/EditBox.h"

#include "engine/render/Drawing.h"

namespace engine {
namespace {

struct EditBoxes : Drawing, EditBoxDelegate {
  EditBox* addBox(Vec2 position) {
    EditBox* box = place(
        EditBox::create({80, 30}, NineSliceSprite::create(frameOf(Image(9, 9, color::kBlue)))), position);
    box->setDelegate(this);
    return box;
  }
  void editBoxReturn(EditBox& box) override {
    // The text is copied first, because removal may destroy the box; the test must not use it
    // afterwards.
    returned = box.text();
    box.removeFromParent();
  }

  std::string returned;
};

TEST_F(EditBoxes, TheTappedBoxTakesTypingUntilReturn) {
  EditBox* first = addBox({50, 50});
  EditBox* second = addBox({150, 50});
  Input::get().typeText("lost");
  stage.tap(*first);
  Input::get().typeText("one");
  stage.tap(*second);
  // The line break is left out and Backspace takes the whole of ệ, not its last byte, which leaves
  // Vi.
  Input::get().typeText("Vi\nệ");
  stage.pressKey(Key::Backspace);
  EXPECT_TRUE(Input::get().wantsKeyboard());

  stage.pressKey(Key::Enter);
  EXPECT_EQ(first->text(), "one");
  EXPECT_EQ(returned, "Vi");
  EXPECT_FALSE(Input::get().wantsKeyboard());

  first->setEnabled(false);
  stage.tap(*first);
  EXPECT_FALSE(first->hasKeyboard());
}

TEST_F(EditBoxes, ALongTextStaysInsideItsBox) {
  addBox({100, 50})->setText("WWWWWWWWWWWWWWWWWWWWWWWW");
  const Image picture = stage.picture();
  int inkInside = 0;
  for (int x = 0; x < picture.width(); ++x) {
    // The box is blue on black, so red above 0 means text.
    const bool inked = picture.at(x, 50).r > 0;
    if (x < 60 || x >= 140) {
      EXPECT_FALSE(inked) << x;
    }
    inkInside += inked;
  }
  EXPECT_GT(inkInside, 20);
}

}  // namespace
}  // namespace engine

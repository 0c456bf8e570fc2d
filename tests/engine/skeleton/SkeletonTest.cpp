/*
 * Checks skeleton animations by the colours they leave on the stage. The fixture writes the sheet
 * and the atlas, load writes the JSON beside them, and an animation moves on as the stage runs.
 */
#include "engine/render/Drawing.h"
#include "engine/scene/ColorLayer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {
namespace {

using namespace color;

struct Skeletons : Drawing {
  Skeletons() {
    write("sheet.png", quarters(20));
    write("arm.atlas", "sheet.png 2\nred 0 0 10 10\nwhite 10 10 10 10\n");
  }
  static Shared<SkeletonAnimation> load(std::string_view json) {
    write("arm.json", json);
    return SkeletonAnimation::create("arm.json", "arm.atlas", 2);
  }
};

constexpr char kArm[] = R"({
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 15}],
  "pictures": [{"name": "red", "bone": "hand"}, {"name": "lamp", "image": "white", "color": [0, 255, 0, 255]}],
  "animations": {"swing": {
    "bones": {"arm": {"turn": [[0, 0], [1, 180]]},
              "hand": {"move": [[0, 0, 0, "step"], [1, 10, 0]], "scale": [[0.5, 1, 1], [1, 2, 2]]}},
    "pictures": {"lamp": {"color": [[0, 255, 255, 255, 255], [1, 255, 255, 255, 0]]}}}}})";

TEST_F(Skeletons, KeysMoveTurnScaleAndColour) {
  SkeletonAnimation* arm = place(load(kArm), {100, 50});
  // The hand is 15 from the arm and the skeleton is loaded at scale 2, so red sits 30 right of
  // {100, 50}. The lamp names no bone and stays at the origin.
  expectColors({{{130, 50}, kRed}, {{136, 50}, kBlack}, {{100, 50}, kGreen}});

  ASSERT_TRUE(arm->play("swing", false));
  // At 0.5 the turn is 90 degrees clockwise, the step key still holds the move at 0, and the
  // lamp's keyed white at half alpha replaces its green.
  stage.run(0.5);
  expectColors({{{100, 20}, kRed}, {{100, 50}, {128, 128, 128}}});
  // Past the end the last pose stays: (15 + 10) * 2 puts red at 50, and double size makes it reach
  // from 40 to 60.
  stage.run(1);
  EXPECT_FALSE(arm->isPlaying());
  expectColors({{{43, 50}, kRed}, {{57, 50}, kRed}, {{100, 50}, kBlack}});
}

TEST_F(Skeletons, LoopAndWaitWhileHidden) {
  SkeletonAnimation* arm = place(load(kArm), {100, 50});
  EXPECT_FALSE(arm->play("unknown", true));
  arm->play("swing", true);
  arm->setVisible(false);
  stage.run(0.25);
  arm->setVisible(true);
  // 2.5 seconds of a one second loop end at 0.5; the 0.25 spent hidden do not count.
  stage.run(2.5);
  expectColors({{{100, 20}, kRed}});
}

TEST_F(Skeletons, AdditivePicturesAddLight) {
  stage.add(ColorLayer::create(kBlue));
  place(load(R"({"pictures": [{"name": "red", "additive": true}]})"), {100, 50});
  expectColors({{{100, 50}, {255, 0, 255}}});
}

TEST_F(Skeletons, BadFilesAreRefused) {
  const auto keyed = [](const std::string& keys) {
    return R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"turn": )" + keys + "}}}}}";
  };
  // Among them are nesting deep enough to exhaust the stack of a recursive parser, a bone that is
  // its own parent, a key without a value, times that go back and an unknown curve.
  const std::string cases[] = {std::string(kArm, 100),
                               std::string(100000, '['),
                               "7",
                               R"({"bones": [{"name": "a", "parent": "a"}]})",
                               R"({"bones": [{"name": "a", "scale": [1, 1, 1, 1, 1]}]})",
                               R"({"pictures": [{"name": "absent"}]})",
                               keyed("[[0]]"),
                               keyed("[[1, 0], [0, 0]]"),
                               keyed(R"([[0, 0, "wobble"]])")};
  for (const std::string& json : cases) expectRefused(json.substr(0, 120), [&] { return load(json); });
  // kArm loads with the fixture's own atlas, so this refusal is due to the atlas alone.
  write("arm.atlas", "sheet.png 2\nred 0 0 10");
  expectRefused("cut atlas", [] { return load(kArm); });
}

}  // namespace
}  // namespace engine

// What drawing costs: gathering a frame without the graphics driver, and painting it with one.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/engine/Stage.h"

namespace {

using namespace engine;

constexpr char kFont[] = "fonts/RobotoSlab-Bold.ttf";

float upTo(float limit) { return static_cast<float>(random::unit()) * limit; }

void ThousandMovingSprites(benchmark::State& state) {
  constexpr int kFramesInAtlas = 8;
  constexpr float kSide = 32;
  support::Stage stage;
  stage.setPainting(state.range(0) != 0);
  // The fixed seed gives the painted and unpainted runs the same sprites and paths.
  random::seed(1);
  const auto atlas = make<Texture>(Image(kFramesInAtlas * kSide, kSide, color::kRed.withAlpha(200)));
  for (int i = 0; i < 1000; ++i) {
    // For i = 11, 11 % 8 = 3, so the cell starts at x = 96.
    const Rect cell{{static_cast<float>(i % kFramesInAtlas) * kSide, 0}, {kSide, kSide}};
    Sprite* sprite = stage.add(Sprite::create(make<SpriteFrame>(atlas, cell)));
    const Vec2 there{upTo(1280), upTo(768)};
    sprite->setPosition({upTo(1280), upTo(768)});
    // The position is read while the actions are built, so the second move leads back to the start
    // and the loop closes.
    sprite->run(act::forever(act::sequence({act::moveTo(2, there), act::moveTo(2, sprite->position())})));
    sprite->run(act::forever(act::rotateBy(3, 360)));
  }
  stage.step();

  for (auto _ : state) stage.step();
  state.counters["drawCalls"] = stage.drawCalls();
}
BENCHMARK(ThousandMovingSprites)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void LabelSetString(benchmark::State& state) {
  support::Stage stage;
  // With `changed` at 0 both texts are equal, so each call sets what the label already holds.
  const std::string texts[] = {"Còn 12 lượt đánh", state.range(0) ? "Còn 11 lượt đánh" : "Còn 12 lượt đánh"};
  const auto label = Label::create(texts[0], kFont, 26);
  size_t turn = 0;
  // The increment comes first: turn 1 picks texts[1], so with `changed` at 1 no call repeats the
  // text before it.
  for (auto _ : state) label->setString(texts[++turn % 2]);
}
BENCHMARK(LabelSetString)->ArgName("changed")->Arg(0)->Arg(1);

}  // namespace

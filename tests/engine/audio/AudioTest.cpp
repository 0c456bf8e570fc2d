/*
 * Plays a generated tone through a loopback output and judges the player by the samples it mixes.
 * SetUp makes the tone with sox, points the asset root at it and collects log lines; listen
 * renders a stretch of the mix and measures it. Mixing advances only as the loopback tests render,
 * so those tests count in rendered seconds. The last two tests open a device in the background
 * instead and wait for it by running main thread tasks.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "support/engine/HttpServer.h"
#include "support/paths/Paths.h"

namespace engine::audio {
namespace {

constexpr float kSilent = 1e-3f;
constexpr float kAudible = 0.1f;

// The peak level of each side, and the cycles counted on the left one.
struct Heard {
  float left = 0;
  float right = 0;
  int cycles = 0;
};

/// Lets a change fade in or out, then listens for a tenth of a second.
Heard listen() {
  renderMix(0.05);
  const std::vector<float> mix = renderMix(0.1);
  Heard heard;
  // Samples alternate left and right. The loop starts at the second pair because mix[i - 2] is the
  // left sample before this one.
  for (size_t i = 2; i < mix.size(); i += 2) {
    heard.left = std::max(heard.left, std::abs(mix[i]));
    heard.right = std::max(heard.right, std::abs(mix[i + 1]));
    // A step from below zero to zero or above happens once in each cycle of a sine.
    heard.cycles += mix[i - 2] < 0 && mix[i] >= 0;
  }
  return heard;
}

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string tone = "sox -n -r 22050 -c 1 '" + dir_ / "tone.ogg" + "' synth 0.5 sine 440 vol 0.5";
    ASSERT_EQ(std::system(tone.c_str()), 0);
    files::setAssetRoot(dir_.path());
    setLogSink([this](std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override {
    // Threads stop before the sink goes, since the sink writes to this fixture's log_.
    shutDownThreads();
    setLogSink({});
  }

  support::TempDir dir_;
  std::vector<std::string> log_;
};

TEST_F(AudioTest, PlaysAnEffectOnceAtItsPitchGainAndPan) {
  ASSERT_TRUE(openLoopback());
  play("tone.ogg");
  const Heard plain = listen();
  // 440 Hz for 0.1 seconds is 44 cycles; the window may start anywhere in a cycle, hence one
  // either way.
  EXPECT_NEAR(plain.cycles, 44, 1);
  EXPECT_GT(plain.left, kAudible);
  EXPECT_NEAR(plain.left, plain.right, 0.01);
  // With the 0.15 seconds that listen took, this runs past the end of the half-second tone.
  renderMix(0.5);
  EXPECT_LT(listen().left, kSilent);

  const EffectId high = play("tone.ogg", {.pitch = 2, .gain = 0.5f});
  const Heard changed = listen();
  EXPECT_NEAR(changed.cycles, 88, 1);
  EXPECT_NEAR(changed.left, plain.left / 2, 0.02);
  // Doubled in pitch the tone lasts 0.25 seconds, so its rest would otherwise mix into the panned
  // one.
  stop(high);

  play("tone.ogg", {.pan = 1});
  const Heard panned = listen();
  EXPECT_GT(panned.right, 4 * panned.left);
}

TEST_F(AudioTest, ALoopOutlastsAFloodOfEffectsAndAPauseUntilItIsStopped) {
  ASSERT_TRUE(openLoopback());
  const EffectId loop = play("tone.ogg", {.loop = true});
  for (int i = 0; i < 100; ++i) ASSERT_NE(play("tone.ogg"), kNoEffect);
  renderMix(2);
  // Neither the empty id nor an id other than the loop's may end the loop.
  stop(kNoEffect);
  stop(loop + 1);
  EXPECT_GT(listen().left, kAudible);

  setPaused(true);
  play("tone.ogg");
  renderMix(0.1);
  EXPECT_LT(listen().left, kSilent);
  setPaused(false);
  EXPECT_GT(listen().left, kAudible);

  stop(loop);
  renderMix(0.1);
  EXPECT_LT(listen().left, kSilent);
}

TEST_F(AudioTest, ABadFileGivesOneLogLineAndNoEffect) {
  ASSERT_TRUE(openLoopback());
  const std::string whole = files::read("tone.ogg").value();
  files::writeAtomically(dir_ / "cut.ogg", whole.substr(0, whole.size() - 10));
  files::writeAtomically(dir_ / "text.ogg", "not a sound");
  for (const char* name : {"missing.ogg", "cut.ogg", "text.ogg"}) {
    log_.clear();
    preload(name);
    EXPECT_EQ(play(name), kNoEffect) << name;
    // preload and play both meet the bad file, yet together they may log only one line.
    EXPECT_EQ(log_.size(), 1u) << name;
  }
}

using AudioThreadsTest = AudioTest;

TEST_F(AudioThreadsTest, WithoutADeviceTheGameIsSilent) {
  setenv("ALSOFT_DRIVERS", "none-such", true);
  openDevice();
  // While the device is still opening, a loop already gets an id, whereas a one-shot effect gets
  // none, as the next test shows.
  EXPECT_NE(play("tone.ogg", {.loop = true}), kNoEffect);
  ASSERT_TRUE(support::runTasksUntil([this] { return !log_.empty(); }));
  EXPECT_EQ(play("tone.ogg"), kNoEffect);
}

TEST_F(AudioTest, EffectsPlayOnceTheDeviceHasOpened) {
  setenv("ALSOFT_DRIVERS", "null", true);
  openDevice();
  EXPECT_EQ(play("tone.ogg"), kNoEffect);
  EXPECT_TRUE(support::runTasksUntil([] { return play("tone.ogg") != kNoEffect; }));
}

}  // namespace
}  // namespace engine::audio

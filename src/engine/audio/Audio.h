// Sound effects from Ogg Vorbis files. Until an output is open, and when there is none, the game is silent
// and every call is harmless. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::audio {

using EffectId = uint32_t;
constexpr EffectId kNoEffect = 0;

struct Playback {
  bool loop = false;
  float pitch = 1;
  float pan = 0;  // -1 left to 1 right; moves mono sounds only
  float gain = 1;
};

/// Starts opening the system's sound device and returns at once; `shutDownThreads` closes it. A looping
/// effect played in the meantime starts when the device is ready.
void openDevice();

/// Decodes the file, found through the search paths, so that its first play does not have to.
void preload(std::string_view name);
/// `kNoEffect` when the file is no good or nothing will be heard.
EffectId play(std::string_view name, const Playback& playback = {});
/// An effect that has ended, or never was, is ignored.
void stop(EffectId effect);
/// Holds every effect where it is, as while the app is in the background.
void setPaused(bool paused);

/// Mixes into memory in place of a device, for `renderMix`. False when that is not to be had.
bool openLoopback();
constexpr int kLoopbackRate = 44100;
/// The next stretch of the loopback mix: left and right samples in turn, from -1 to 1.
std::vector<float> renderMix(double seconds);

}  // namespace engine::audio

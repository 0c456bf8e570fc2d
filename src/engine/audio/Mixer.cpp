/*
 * Plays sounds through OpenAL on a fixed set of voices, each an OpenAL source that is used again
 * and again. A `Sound` is uploaded to a buffer at its first play and shared by the voices from
 * then on. `play` takes a voice from `spareVoice` and tags it with the effect's id, by which
 * `stop` finds it. Ids must rise over time, since the lowest counts as the oldest.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

/// A break sets off a dozen clicks at once.
constexpr size_t kVoices = 32;
constexpr int kLoopbackChannels = 2;

ALint stateOf(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::onDevice() { return open(alcOpenDevice(nullptr), nullptr); }

std::unique_ptr<Mixer> Mixer::onLoopback() {
  // Has to match `render`, which makes room for two floats a frame.
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                ALC_FREQUENCY,
                                kLoopbackRate,
                                0};
  return open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

// Takes over the device: it is closed here on failure, or else by the mixer.
std::unique_ptr<Mixer> Mixer::open(ALCdevice* device, const ALCint* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<Mixer>(new Mixer(device, context));
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context), voices_(kVoices) {
  // The sources are made in the current context, so this comes first.
  alcMakeContextCurrent(context_);
  for (Voice& voice : voices_) alGenSources(1, &voice.source);
}

Mixer::~Mixer() {
  // The order matters: OpenAL does not delete a buffer that a source still uses, nor close a
  // device that still has a context.
  for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
  for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

bool Mixer::play(EffectId effect, const Sound& sound, const Playback& playback) {
  Voice* voice = spareVoice();
  if (!voice) return false;
  voice->effect = effect;
  voice->loops = playback.loop;

  // Panning moves the source along a half circle in front of the listener.
  const float pan = std::clamp(playback.pan, -1.0f, 1.0f);
  // A source that is playing or paused refuses a new buffer.
  alSourceStop(voice->source);
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(bufferFor(sound)));
  alSourcei(voice->source, AL_LOOPING, playback.loop);
  alSourcef(voice->source, AL_PITCH, playback.pitch);
  alSourcef(voice->source, AL_GAIN, playback.gain);
  // The distance stays 1, so panning does not make the sound fainter: pan 0 is (0, 0, -1) and pan
  // 0.6 is (0.6, 0, -0.8). The clamp keeps the value under the root from going negative.
  alSource3f(voice->source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
  alSourcePlay(voice->source);
  return true;
}

void Mixer::stop(EffectId effect) {
  for (const Voice& voice : voices_) {
    if (voice.effect == effect) alSourceStop(voice.source);
  }
}

void Mixer::setPaused(bool paused) {
  for (const Voice& voice : voices_) {
    if (paused) {
      alSourcePause(voice.source);
    } else if (stateOf(voice.source) == AL_PAUSED) {
      // Playing a source that had ended would start it from the beginning, hence the check.
      alSourcePlay(voice.source);
    }
  }
}

std::vector<float> Mixer::render(int frames) {
  std::vector<float> samples(static_cast<size_t>(frames) * kLoopbackChannels);
  alcRenderSamplesSOFT(device_, samples.data(), frames);
  return samples;
}

ALuint Mixer::bufferFor(const Sound& sound) {
  const auto [entry, isNew] = buffers_.try_emplace(&sound);
  if (isNew) {
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 sound.samples.data(), static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)),
                 sound.rate);
  }
  return entry->second;
}

/// An idle voice, or else the one whose effect is oldest. A loop is never cut off.
Mixer::Voice* Mixer::spareVoice() {
  // Stays null when every voice holds a loop, and then `play` gives up.
  Voice* oldest = nullptr;
  for (Voice& voice : voices_) {
    const ALint state = stateOf(voice.source);
    if (state != AL_PLAYING && state != AL_PAUSED) return &voice;
    if (!voice.loops && (!oldest || voice.effect < oldest->effect)) oldest = &voice;
  }
  return oldest;
}

}  // namespace engine::audio

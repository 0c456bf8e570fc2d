// An open OpenAL output with its voices and the sounds loaded into it. Private to the audio functions.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"

namespace engine::audio {

/// Only one may exist at a time. It may be opened on one thread and used on another.
class Mixer {
 public:
  /// Null when there is no such output. Finding a device can take seconds.
  static std::unique_ptr<Mixer> onDevice();
  static std::unique_ptr<Mixer> onLoopback();
  ~Mixer();

  /// The sound must stay where it is for as long as the mixer lives.
  bool play(EffectId effect, const Sound& sound, const Playback& playback);
  void stop(EffectId effect);
  void setPaused(bool paused);
  /// For a loopback output.
  std::vector<float> render(int frames);

 private:
  struct Voice {
    ALuint source = 0;
    EffectId effect = kNoEffect;
    bool loops = false;
  };

  static std::unique_ptr<Mixer> open(ALCdevice* device, const ALCint* attributes);
  Mixer(ALCdevice* device, ALCcontext* context);
  ALuint bufferFor(const Sound& sound);
  Voice* spareVoice();

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<Voice> voices_;
  std::map<const Sound*, ALuint> buffers_;
};

}  // namespace engine::audio

/*
 * Keeps the one player behind the audio functions: the decoded sounds, the mixer that plays them,
 * and the loops asked for while a device is still opening. A device is opened on a thread of its
 * own, which posts `finishOpening` to the main thread; that takes over the mixer and starts the
 * waiting loops. The thread hands its mixer over through the future alone, so the members need no
 * lock.
 */
#include "engine/audio/Audio.h"

#include <future>
#include <map>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/files/Files.h"

namespace engine::audio {
namespace {

class Player {
 public:
  void openDevice() {
    // Only one mixer may exist, so the old one goes before the new one is opened.
    close();
    opening_ = std::async(std::launch::async, [this] {
      auto mixer = Mixer::onDevice();
      runOnMainThread([this] { finishOpening(); });
      return mixer;
    });
  }

  bool openLoopback() {
    close();
    mixer_ = Mixer::onLoopback();
    return mixer_ != nullptr;
  }

  /// Null for a file that is no good, which is tried and logged only once.
  const Sound* load(std::string_view name) {
    const std::string path = files::resolve(name);
    // A failed load stays in the map as an empty entry, so it is not tried again. Map entries do
    // not move, which the mixer relies on, as it knows sounds by their address.
    const auto [entry, isNew] = sounds_.try_emplace(path.empty() ? std::string(name) : path);
    auto& [key, sound] = *entry;
    if (isNew) {
      sound = Sound::decode(files::read(path).value_or(""));
      if (!sound) log("The sound %s is missing, damaged or too long", key.c_str());
    }
    return sound ? &*sound : nullptr;
  }

  EffectId play(std::string_view name, const Playback& playback) {
    const bool canWait = playback.loop && opening_.valid();
    // A one-shot effect is dropped while there is no output or the game is paused, before its file
    // is decoded. A loop is let through when paused, as it has to be there on resuming.
    if (!canWait && (!mixer_ || (paused_ && !playback.loop))) return kNoEffect;
    const Sound* sound = load(name);
    if (!sound) return kNoEffect;

    const EffectId effect = ++lastEffect_;
    if (canWait) {
      waiting_[effect] = {sound, playback};
      return effect;
    }
    return start(effect, *sound, playback) ? effect : kNoEffect;
  }

  void stop(EffectId effect) {
    waiting_.erase(effect);
    if (mixer_) mixer_->stop(effect);
  }

  void setPaused(bool paused) {
    paused_ = paused;
    if (mixer_) mixer_->setPaused(paused);
  }

  Mixer* mixer() const { return mixer_.get(); }

 private:
  struct WaitingLoop {
    const Sound* sound = nullptr;
    Playback playback;
  };

  bool start(EffectId effect, const Sound& sound, const Playback& playback) {
    const bool started = mixer_ && mixer_->play(effect, sound, playback);
    // The new voice has begun to play; pausing them all again holds it and changes nothing for the
    // rest.
    if (started && paused_) mixer_->setPaused(true);
    return started;
  }

  void finishOpening() {
    // `close` may have dropped the future after this call was posted.
    if (!opening_.valid()) return;
    mixer_ = opening_.get();
    if (!mixer_) log("No sound device: the game is silent");
    // The map is emptied first and is ordered by id, so the loops start in the order they were
    // asked for.
    for (const auto& [effect, loop] : std::exchange(waiting_, {})) start(effect, *loop.sound, loop.playback);
  }

  void close() {
    opening_ = {};  // waits for its thread
    mixer_.reset();
    waiting_.clear();
  }

  std::map<std::string, std::optional<Sound>> sounds_;  // by full path
  std::future<std::unique_ptr<Mixer>> opening_;
  std::unique_ptr<Mixer> mixer_;
  std::map<EffectId, WaitingLoop> waiting_;
  EffectId lastEffect_ = kNoEffect;
  bool paused_ = false;
  Subscription shutdown_ = onShutdown([this] { close(); });
};

Player& player() { return immortal<Player>(); }

}  // namespace

void openDevice() { player().openDevice(); }
void preload(std::string_view name) { player().load(name); }
EffectId play(std::string_view name, const Playback& playback) { return player().play(name, playback); }
void stop(EffectId effect) { player().stop(effect); }
void setPaused(bool paused) { player().setPaused(paused); }
bool openLoopback() { return player().openLoopback(); }

std::vector<float> renderMix(double seconds) {
  Mixer* mixer = player().mixer();
  // Half a second gives 22050 frames, and so 44100 samples.
  return mixer ? mixer->render(static_cast<int>(seconds * kLoopbackRate)) : std::vector<float>();
}

}  // namespace engine::audio

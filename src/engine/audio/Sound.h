// A sound effect decoded into memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::audio {

struct Sound {
  /// Nothing when the bytes are not a whole Ogg Vorbis stream of one or two channels, or run for minutes.
  static std::optional<Sound> decode(std::string_view ogg);

  int channels = 0;
  int rate = 0;                  // Hz
  std::vector<int16_t> samples;  // of the channels in turn
};

}  // namespace engine::audio

/*
 * Turns the bytes of an Ogg Vorbis file into 16-bit samples. `decode` first has `isWhole` check
 * the page structure, then lets vorbisfile pull the bytes through `takeBytes` and gathers its
 * output chunk by chunk. A failure on the way gives nothing, not a shorter sound.
 */
#include "engine/audio/Sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <memory>

namespace engine::audio {
namespace {

/// Three minutes of stereo.
constexpr size_t kMostSamples = size_t{16} << 20;
constexpr size_t kChunkSamples = 4096;

/// The decoder takes a file that was cut short for a shorter sound, so the pages are walked to the one that
/// says it is the last.
bool isWhole(std::string_view ogg) {
  constexpr size_t kFlagsAt = 5;
  constexpr size_t kSegmentCountAt = 26;
  constexpr uint8_t kLastPageFlag = 4;
  while (ogg.size() > kSegmentCountAt && ogg.starts_with("OggS")) {
    const size_t segments = static_cast<uint8_t>(ogg[kSegmentCountAt]);
    // A page is a header of 27 bytes, a table of segment lengths and the segments: lengths of 255
    // and 10 make 27 + 2 + 265 = 294 bytes.
    size_t pageSize = kSegmentCountAt + 1 + segments;
    for (const char length : ogg.substr(kSegmentCountAt + 1, segments)) {
      pageSize += static_cast<uint8_t>(length);
    }
    if (pageSize > ogg.size()) return false;
    // Bytes after the last page count as damage too.
    if (ogg[kFlagsAt] & kLastPageFlag) return pageSize == ogg.size();
    ogg.remove_prefix(pageSize);
  }
  return false;
}

size_t takeBytes(void* into, size_t size, size_t count, void* source) {
  // Shortens the caller's view, so that the next call goes on from there. When nothing is left it
  // returns 0, which the library takes for the end of the file.
  auto& rest = *static_cast<std::string_view*>(source);
  const size_t taken = rest.copy(static_cast<char*>(into), size * count);
  rest.remove_prefix(taken);
  return taken / size;
}

}  // namespace

std::optional<Sound> Sound::decode(std::string_view ogg) {
  OggVorbis_File stream;
  if (!isWhole(ogg) || ov_open_callbacks(&ogg, &stream, nullptr, 0, {takeBytes}) != 0) return std::nullopt;
  // Made only once the stream is open; it clears the stream on every return below.
  const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&stream, ov_clear);

  const vorbis_info& info = *ov_info(&stream, -1);
  Sound sound{info.channels, static_cast<int>(info.rate)};
  if (sound.channels > 2) return std::nullopt;
  while (sound.samples.size() <= kMostSamples) {
    int16_t chunk[kChunkSamples];
    const long bytes = ov_read(&stream, reinterpret_cast<char*>(chunk), sizeof chunk,
                               std::endian::native == std::endian::big, sizeof(int16_t), true, nullptr);
    if (bytes < 0) return std::nullopt;
    if (bytes == 0) return sound;
    sound.samples.insert(sound.samples.end(), chunk, chunk + bytes / sizeof(int16_t));
  }
  return std::nullopt;
}

}  // namespace engine::audio

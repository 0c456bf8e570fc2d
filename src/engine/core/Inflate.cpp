/*
 * Unpacks through zlib chunk by chunk into a growing string, and gives it up unless the stream
 * reaches its proper end within the limit.
 */
#include "engine/core/Inflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <limits>

namespace engine {
namespace {

// Adding 32 to the window bits makes zlib tell the two formats apart by their header.
constexpr int kZlibOrGzip = MAX_WBITS + 32;
constexpr size_t kChunkSize = 16384;

}  // namespace

std::optional<std::string> inflate(std::string_view compressed, size_t limit) {
  if (compressed.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
  z_stream stream{};
  stream.next_in = reinterpret_cast<const Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  if (inflateInit2(&stream, kZlibOrGzip) != Z_OK) return std::nullopt;

  std::string bytes;
  int status = Z_OK;
  // Testing the size on each pass means that at most one chunk is unpacked beyond the limit.
  while (status == Z_OK && bytes.size() <= limit) {
    char chunk[kChunkSize];
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = ::inflate(&stream, Z_NO_FLUSH);
    bytes.append(chunk, sizeof chunk - stream.avail_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END || bytes.size() > limit) return std::nullopt;
  return bytes;
}

}  // namespace engine

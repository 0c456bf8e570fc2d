/*
 * Wraps a libzip archive opened for reading only, with entries reached by their index.
 */
#include "engine/files/ZipReader.h"

#include <zip.h>

namespace engine {
namespace {

constexpr size_t kChunkSize = 16384;

}  // namespace

// Nothing is changed in the archive, so it is discarded, which frees it without writing.
ZipReader::ZipReader(zip* archive) : archive_(archive, zip_discard) {}

std::optional<ZipReader> ZipReader::open(const std::string& path) {
  zip* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
  if (!archive) return std::nullopt;
  return ZipReader(archive);
}

size_t ZipReader::entryCount() const { return static_cast<size_t>(zip_get_num_entries(archive_.get(), 0)); }

std::optional<std::string> ZipReader::entryName(size_t index) const {
  // The name belongs to the archive; the caller gets a copy that outlives it.
  const char* name = zip_get_name(archive_.get(), index, ZIP_FL_ENC_GUESS);
  if (!name) return std::nullopt;
  return name;
}

std::optional<std::string> ZipReader::readEntry(size_t index, size_t limit) const {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive_.get(), index, 0),
                                                                zip_fclose);
  if (!entry) return std::nullopt;

  // The size that the archive declares may be a lie, so the bytes are counted as they come.
  std::string bytes;
  // With a limit of 20000, two full chunks make 32768 and end the loop, so the entry is refused.
  // An entry of exactly the limit gets one more read, which finds the end and returns it.
  while (bytes.size() <= limit) {
    char chunk[kChunkSize];
    const zip_int64_t count = zip_fread(entry.get(), chunk, sizeof chunk);
    if (count < 0) return std::nullopt;
    if (count == 0) return bytes;
    bytes.append(chunk, static_cast<size_t>(count));
  }
  return std::nullopt;
}

}  // namespace engine

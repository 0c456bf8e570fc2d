// Reads the entries of a ZIP archive.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

struct zip;

namespace engine {

class ZipReader {
 public:
  /// Nothing when the file is missing or not a sound archive.
  static std::optional<ZipReader> open(const std::string& path);

  size_t entryCount() const;
  /// As the archive gives it, so not to be trusted as a path. A folder's name ends with "/".
  std::optional<std::string> entryName(size_t index) const;
  /// Nothing when the entry is damaged or unpacks to more than `limit` bytes.
  std::optional<std::string> readEntry(size_t index, size_t limit) const;

 private:
  explicit ZipReader(zip* archive);

  std::unique_ptr<zip, void (*)(zip*)> archive_;
};

}  // namespace engine

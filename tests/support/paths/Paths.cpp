/*
 * Joins relative paths to roots fixed at compile time, and ties a scratch folder's life to a
 * TempDir.
 */
#include "support/paths/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace support {

std::string sourcePath(const std::string& relative) { return KAVO_SOURCE_DIR "/" + relative; }
std::string buildPath(const std::string& relative) { return KAVO_BINARY_DIR "/" + relative; }
std::string bundlePath(const std::string& relative) { return KAVO_BUNDLE "/" + relative; }

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "kavo-test-XXXXXX") {
  // mkdtemp overwrites the X's in path_'s own buffer, so path_ then names the real folder.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Failure goes into `ignored`, not out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace support

// Whole files by their full path. Every saved file is written through here.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tarvo {

/// Reads and writes return the number of bytes, or -1 on failure.
class Storeage {
 public:
  static Storeage* getInstance();

  /// Replaces the file in one step: whatever goes wrong, the old file stays whole.
  long write(const std::string& path, std::string_view bytes);
  long write(const std::string& path, const void* bytes, size_t count) {
    return write(path, {static_cast<const char*>(bytes), count});
  }
  /// On failure `contents` is left empty.
  long readFile(const std::string& path, std::string* contents);

  std::FILE* openFile(const std::string& path, const char* mode);
  /// From the start of the file, wherever its position is.
  long readFile(std::FILE* file, std::string* contents);
  long write(std::FILE* file, const void* bytes, size_t count);
  void close(std::FILE* file);
};

}  // namespace tarvo

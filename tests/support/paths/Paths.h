// Where tests find the source tree, the build's products and room to write.
#pragma once

#include <string>

namespace support {

std::string sourcePath(const std::string& relative);
std::string buildPath(const std::string& relative);
std::string bundlePath(const std::string& relative = "");

/// A new empty folder that is removed with all it holds when this object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

 private:
  std::string path_;
};

}  // namespace support

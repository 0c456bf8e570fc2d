// One download of the updater, and the file that receives it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace tarvo {

class ResourceInfo {
 public:
  virtual ~ResourceInfo() = default;
  ResourceInfo() = default;
  ResourceInfo(ResourceInfo&&) = default;

  /// Opens the file, empty. These three give false when the download cannot be used.
  bool init();
  bool receiveData(std::string_view chunk);
  virtual bool onCompleteData();
  /// Removes what has been written.
  void onErrorData();

  const std::string& getURL() const { return url_; }
  void setURL(std::string url) { url_ = std::move(url); }
  const std::string& getVersion() const { return version_; }
  void setVersion(std::string version) { version_ = std::move(version); }
  /// A full path.
  const std::string& getFileName() const { return fileName_; }
  void setFileName(std::string path) { fileName_ = std::move(path); }
  /// Whether the download is a ZIP archive.
  bool isCompress() const { return compress_; }
  void setCompress(bool compress) { compress_ = compress; }
  size_t getBytesWritten() const { return written_; }

 private:
  std::string url_;
  std::string version_;
  std::string fileName_;
  bool compress_ = false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
  size_t written_ = 0;
};

/// The download of the manifest.
class ResouceList : public ResourceInfo {
 public:
  /// Also false when the file is no property list.
  bool onCompleteData() override;
  const engine::ValueMap& contents() const { return contents_; }

 private:
  engine::ValueMap contents_;
};

}  // namespace tarvo

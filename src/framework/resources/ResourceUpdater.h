// One update: fetches a manifest, then the assets in it that this device lacks. It blocks until done.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "framework/resources/ResourceInfo.h"
#include "framework/resources/ResourceManagerDelegate.h"

namespace tarvo {

/// A manifest is a property list of "version", "filename" (where the local copy is kept) and "assets", a map
/// from address to "filename", "version" and "compress". The local copy adds "updated" to each asset.
class ResourceUpdater {
 public:
  struct Folders {
    std::string downloads;
    std::string unpacked;
  };

  /// Setting `stopping` abandons the update within about a second.
  ResourceUpdater(Folders folders, ResourceManagerDelegate& delegate, const std::atomic<bool>& stopping);

  void download(const std::string& manifestUrl);

 private:
  bool fetch(ResourceInfo& resource);
  bool adoptManifest(const engine::ValueMap& manifest);
  std::vector<ResourceInfo> outdatedAssets(const engine::ValueMap& manifest);
  bool checkUpdateResource(const std::string& url, const engine::ValueMap& entry);
  bool install(ResourceInfo& asset);
  void setLocalEntry(const std::string& url, engine::ValueMap entry, bool updated);
  bool saveLocalManifest();

  Folders folders_;
  ResourceManagerDelegate& delegate_;
  const std::atomic<bool>& stopping_;
  std::string resourceName_;    // the local manifest's path
  engine::ValueMap resources_;  // the local manifest
  engine::ValueMap assets_;     // its assets, as they stand now
};

}  // namespace tarvo

// Hears how an update of the online resources is going.
#pragma once

namespace tarvo {

/// Called on the updater's thread.
class ResourceManagerDelegate {
 public:
  virtual ~ResourceManagerDelegate() = default;

  virtual void onUpdateStarted() {}
  /// `index` counts from 1.
  virtual void onFileStarted(int /*index*/, int /*failures*/, int /*count*/) {}
  /// Of the present file, from 0 to 100.
  virtual void onDownloadPercent(float /*percent*/) {}
  /// When it is the manifest that failed, nothing follows.
  virtual void onDownloadFailed() {}
  virtual void onUpdateFinished() {}
};

}  // namespace tarvo

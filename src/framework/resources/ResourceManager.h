// Files fetched by address and kept in the writable directory: the download cache, and the updater's thread.
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>

#include "engine/core/Signal.h"
#include "engine/http/HttpRequest.h"
#include "framework/resources/ResourceManagerDelegate.h"
#include "framework/resources/ResourceOnline.h"

namespace tarvo {

/// Main thread only.
class ResourceManager : public engine::RefCounted {
 public:
  static ResourceManager* getInstance();
  /// For `getInstance` alone: replies come back to that instance.
  ResourceManager();

  /// Calls back with the path of the address's file: at once when it is cached, else after one download that
  /// all who ask meanwhile share. When that fails nobody is called.
  void downloadResource(engine::RefCounted* subject, const std::string& url, ResourceCallback callback,
                        engine::RefCounted* otherData = nullptr);
  /// Makes a requester wait for the address; true when it is the first.
  bool checkUrl(const std::string& url, engine::RefCounted* subject, ResourceCallback callback,
                engine::RefCounted* otherData);
  /// Withdraws the subject's first request; true when nobody was waiting for the address.
  bool checkObj(const std::string& url, const engine::RefCounted* subject);

  static std::string getResourceFolder();
  static std::string getTempFolder();
  static std::string getFileNameFromUrl(const std::string& url);

  /// Updates the online resources on a thread of its own; false while an update is under way.
  bool startUpdate(const std::string& manifestUrl);
  bool isUpdating() const { return updating_; }
  /// An update keeps the delegate that it started with, which must outlive it.
  ResourceManagerDelegate* getResourceDelegate() const { return delegate_; }
  void setResourceDelegate(ResourceManagerDelegate* delegate) { delegate_ = delegate; }

 private:
  void onHandleResourceOnline(const engine::HttpResponse& response);
  void stopUpdate();

  std::map<std::string, ResourceOnline> waiting_;
  ResourceManagerDelegate* delegate_ = nullptr;
  std::atomic<bool> updating_ = false;
  std::atomic<bool> stopping_ = false;
  std::thread updater_;
  engine::Subscription shutdown_;
};

}  // namespace tarvo

// The mailbox between the threads that produce packages and events and the screen that handles them.
#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "framework/net/EventPackage.h"
#include "framework/net/Package.h"

namespace tarvo {

class StorePackage : public engine::RefCounted {
 public:
  static StorePackage* getInstance();

  /// Any thread may push and clear. A null pointer is ignored.
  void pushPackage(engine::Shared<Package> package);
  void pushEvent(engine::Shared<EventPackage> event);
  void clearPackage();
  void clearEvent();
  /// Both of the above; deferred packages stay.
  void removeAll();

  /// The rest is for the main thread. Gives the first deferred package, which stays deferred, or else takes
  /// the oldest queued one. It never waits: while a producer is busy it gives null.
  engine::Shared<Package> getPackage();
  engine::Shared<EventPackage> getEvent();
  /// Whether any package is queued or deferred.
  bool hasPackage();

  /// Defers a package, once however often it is given.
  void cachePackage(const engine::Shared<Package>& package);
  void removeCache(const engine::Shared<Package>& package);
  engine::Shared<Package> getCache() const { return cache_.empty() ? nullptr : cache_.front(); }

 private:
  std::mutex packagesLock_;
  std::deque<engine::Shared<Package>> packages_;
  std::mutex eventsLock_;
  std::deque<engine::Shared<EventPackage>> events_;
  std::vector<engine::Shared<Package>> cache_;
};

}  // namespace tarvo

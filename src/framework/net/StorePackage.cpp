/*
 * Passes packages and events from producer threads to the main thread through two queues. Each
 * queue has its own lock, so a burst of one kind does not hold up the other. The deferred packages
 * have no lock of their own and rely on being touched by the main thread alone.
 */
#include "framework/net/StorePackage.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace tarvo {
namespace {

using engine::Shared;

// The caller must hold the queue's lock. An empty queue gives null.
template <class T>
Shared<T> takeFirst(std::deque<Shared<T>>& queue) {
  if (queue.empty()) return nullptr;
  Shared<T> first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

StorePackage* StorePackage::getInstance() { return &engine::immortal<StorePackage>(); }

void StorePackage::pushPackage(Shared<Package> package) {
  const std::lock_guard lock(packagesLock_);
  if (package) packages_.push_back(std::move(package));
}

void StorePackage::pushEvent(Shared<EventPackage> event) {
  const std::lock_guard lock(eventsLock_);
  if (event) events_.push_back(std::move(event));
}

void StorePackage::clearPackage() {
  const std::lock_guard lock(packagesLock_);
  packages_.clear();
}

void StorePackage::clearEvent() {
  const std::lock_guard lock(eventsLock_);
  events_.clear();
}

void StorePackage::removeAll() {
  clearPackage();
  clearEvent();
}

Shared<Package> StorePackage::getPackage() {
  // While a package is deferred the queue is not touched, so `removeCache` must come before newer
  // ones are seen.
  if (!cache_.empty()) return getCache();
  const std::unique_lock lock(packagesLock_, std::try_to_lock);
  return lock ? takeFirst(packages_) : nullptr;
}

Shared<EventPackage> StorePackage::getEvent() {
  // This waits for the lock, so null means that the queue was empty.
  const std::lock_guard lock(eventsLock_);
  return takeFirst(events_);
}

bool StorePackage::hasPackage() {
  const std::lock_guard lock(packagesLock_);
  return !cache_.empty() || !packages_.empty();
}

void StorePackage::cachePackage(const Shared<Package>& package) {
  if (package && std::find(cache_.begin(), cache_.end(), package) == cache_.end()) cache_.push_back(package);
}

void StorePackage::removeCache(const Shared<Package>& package) { std::erase(cache_, package); }

}  // namespace tarvo

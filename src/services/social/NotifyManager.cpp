/*
 * Holds the mail notices as one shared list, read by position and shortened by pointer.
 */
#include "services/social/NotifyManager.h"

#include <algorithm>

#include "engine/core/Events.h"
#include "engine/core/Immortal.h"
#include "framework/core/EventNames.h"

namespace kavo {

NotifyManager* NotifyManager::getInstance() { return &engine::immortal<NotifyManager>(); }

tarvo::ZrObject* NotifyManager::getNotifyByIndex(int index) const {
  return index >= 0 && index < getCount() ? notices_[index].get() : nullptr;
}

void NotifyManager::add(engine::Shared<tarvo::ZrObject> notice) {
  if (notice) notices_.push_back(std::move(notice));
}

void NotifyManager::remove(const tarvo::ZrObject* notice) {
  const auto listed = std::find(notices_.begin(), notices_.end(), notice);
  if (listed != notices_.end()) notices_.erase(listed);
  // Comes after the erasure, so a listener that reads the list again no longer finds the notice
  // and sees the new count.
  engine::events::announce(tarvo::eventName::kUpdateNotify);
}

}  // namespace kavo

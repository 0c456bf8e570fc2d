// The player's mail, as the service last listed it.
#pragma once

#include <vector>

#include "framework/core/ZrObject.h"

namespace kavo {

class NotifyManager : public engine::RefCounted {
 public:
  static NotifyManager* getInstance();

  int getCount() const { return static_cast<int>(notices_.size()); }
  /// Null beyond the list. The next mail poll drops it: hold it by `Shared` to keep it.
  tarvo::ZrObject* getNotifyByIndex(int index) const;

  void add(engine::Shared<tarvo::ZrObject> notice);
  /// Announces "updateNotify", whether or not the notice was listed.
  void remove(const tarvo::ZrObject* notice);
  void clean() { notices_.clear(); }

 private:
  std::vector<engine::Shared<tarvo::ZrObject>> notices_;
};

}  // namespace kavo

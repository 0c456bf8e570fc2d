// The requesters that wait for one address of the download cache.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Shared.h"

namespace tarvo {

using ResourceCallback =
    std::function<void(const std::string& path, engine::RefCounted* subject, engine::RefCounted* otherData)>;

/// One requester. Its two objects are kept alive until it has been answered.
class ResourceOnlineItem {
 public:
  explicit ResourceOnlineItem(ResourceCallback callback) : callback_(std::move(callback)) {}

  void answer(const std::string& path) const {
    if (callback_) callback_(path, getSubject(), getOtherData());
  }

  engine::RefCounted* getSubject() const { return subject_.get(); }
  void setSubject(engine::RefCounted* subject) { subject_ = subject; }
  engine::RefCounted* getOtherData() const { return otherData_.get(); }
  void setOtherData(engine::RefCounted* data) { otherData_ = data; }

 private:
  engine::Shared<engine::RefCounted> subject_;
  engine::Shared<engine::RefCounted> otherData_;
  ResourceCallback callback_;
};

class ResourceOnline {
 public:
  const std::string& getURLPath() const { return url_; }
  void setURLPath(std::string url) { url_ = std::move(url); }
  /// In the order in which they asked.
  std::vector<ResourceOnlineItem>& items() { return items_; }

 private:
  std::string url_;
  std::vector<ResourceOnlineItem> items_;
};

}  // namespace tarvo

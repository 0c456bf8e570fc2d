// A local event, carried to the shown screen by the package queue.
#pragma once

#include "framework/net/PackageBase.h"

namespace tarvo {

enum class SystemEvent : uint8_t {
  None = 0,
  GateLookupFailed = 1,
  GateConnected = 2,
  GateFailed = 3,
  ServerConnected = 4,
  ServerFailed = 5,
  Closed = 6,
  NoData = 7,
  AccountError = 8,
  ProfileUpdated = 10,
  PasswordSent = 11,
};

class EventPackage : public PackageBase {
 public:
  /// Keeps the code's low 8 bits.
  static engine::Shared<EventPackage> create(int code, std::string text = {}) {
    auto event = engine::make<EventPackage>();
    event->setCode(static_cast<uint8_t>(code));
    event->setPackageData(std::move(text));
    return event;
  }
  static engine::Shared<EventPackage> create(SystemEvent code, std::string text = {}) {
    return create(static_cast<int>(code), std::move(text));
  }

  SystemEvent getSystemEvent() const { return static_cast<SystemEvent>(getCode()); }
  const std::string& getData() const { return getPackageData(); }
};

}  // namespace tarvo

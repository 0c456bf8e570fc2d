// The receiver of what the shell reports.
#pragma once

#include <string>

#include "framework/native/NativeCodes.h"

namespace tarvo {

class NativeDelegate {
 public:
  virtual void iapResponse(const std::string& /*product*/, int /*result*/, const char* /*receipt*/,
                           int /*length*/) {}
  virtual void gcmid(const std::string& /*id*/) {}
  virtual void selectedImage(const std::string& /*path*/, bool /*succeeded*/) {}
  /// `text` has `length` bytes and a NUL after them; it lasts only for the call.
  virtual void recvNativeData(NativeEvent /*event*/, const char* /*text*/, int /*length*/) {}
  virtual void disableTouch(bool /*disabled*/) {}

 protected:
  virtual ~NativeDelegate() = default;
};

}  // namespace tarvo

// Sends a picture to the picture server and reports the id and version that it was given. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/http/HttpRequest.h"

namespace kavo {

/// The application manager.
class UploadDelegate {
 public:
  virtual ~UploadDelegate() = default;

  virtual std::string uploadUrl() = 0;
  /// Id and version are 0 after a failure.
  virtual void onUpload(bool success, int64_t tag, int64_t id, int64_t version) = 0;
};

class ImageUploaded {
 public:
  explicit ImageUploaded(UploadDelegate& delegate) : delegate_(&delegate) {}

  /// `tag` comes back with the result. An `id` of 0 is not sent.
  void upload(int64_t tag, const void* bytes, size_t length, int type, int64_t id, int resize) const;

 private:
  void onUploaded(int64_t tag, const engine::HttpResponse& response) const;

  UploadDelegate* delegate_;  // outlives the uploads
};

}  // namespace kavo

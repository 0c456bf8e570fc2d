#include "services/online/ImageUploaded.h"

#include "engine/http/HttpClient.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Format.h"
#include "framework/core/MD5.h"
#include "services/account/UserSDK.h"

namespace kavo {

using tarvo::formatText;

void ImageUploaded::upload(int64_t tag, const void* bytes, size_t length, int type, int64_t id,
                           int resize) const {
  auto request = engine::make<engine::HttpRequest>();
  request->url = delegate_->uploadUrl();
  request->method = engine::HttpMethod::Post;
  request->tag = std::to_string(tag);
  request->body.assign(static_cast<const char*>(bytes), length);

  const std::string& token = sdk::UserSDK::getInstance()->getUserInfo().getAccessToken();
  const std::string signature = tarvo::md5(formatText("%d%s", length, tarvo::buildConfig().uploadSalt));
  if (id != 0) request->headers.push_back(formatText("Id: %d", id));
  if (!token.empty()) request->headers.push_back(formatText("Accesstoken: %s", token));
  request->headers.push_back(formatText("Type: %d", type));
  request->headers.push_back(formatText("Resize: %d", resize));
  request->headers.push_back(formatText("Signature: %s", signature));

  request->callback = [uploader = *this, tag](const auto& response) { uploader.onUploaded(tag, response); };
  engine::HttpClient::getInstance()->sendQueued(request);
}

void ImageUploaded::onUploaded(int64_t tag, const engine::HttpResponse& response) const {
  const auto reply = tarvo::ZrObject::fromJson(response.body);
  // Compared as text, so that a null or a word does not pass for the 0 of success.
  if (response.succeeded && reply->getStringByKey("ec") == "0") {
    delegate_->onUpload(true, tag, reply->getInt64ByKey("id"), reply->getInt64ByKey("version"));
  } else {
    delegate_->onUpload(false, tag, 0, 0);
  }
}

}  // namespace kavo

// A request to the game API as it is remembered, so that it can be signed and sent again.
#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Value.h"
#include "engine/http/HttpRequest.h"
#include "services/api/ApiDelegate.h"

namespace kavo {

class DataRequest : public engine::RefCounted {
 public:
  DataRequest(RequestKey key, std::string url, engine::ValueMap valueData, engine::HttpMethod type)
      : key_(key), type_(type), url_(std::move(url)), valueData_(std::move(valueData)) {}

  /// In seconds.
  double age() const { return engine::clock::now() - madeAt_; }

  const engine::ValueMap& getValueData() const { return valueData_; }
  void setValueData(engine::ValueMap value) { valueData_ = std::move(value); }
  RequestKey getKey() const { return key_; }
  void setKey(RequestKey value) { key_ = value; }
  engine::HttpMethod getType() const { return type_; }
  void setType(engine::HttpMethod value) { type_ = value; }
  const std::string& getUrl() const { return url_; }
  void setUrl(std::string value) { url_ = std::move(value); }
  bool isInDoubt() const { return inDoubt_; }
  void setInDoubt(bool value) { inDoubt_ = value; }

 private:
  RequestKey key_;
  engine::HttpMethod type_;
  std::string url_;  // without the user id
  engine::ValueMap valueData_;
  bool inDoubt_ = false;  // it was sent, and the service may have acted on it
  double madeAt_ = engine::clock::now();
};

}  // namespace kavo

// Makes the body of a game API request: a JSON Web Token (RFC 7519) signed with HS256.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Shared.h"
#include "framework/core/ValueJson.h"

namespace kavo {

class Encode : public engine::RefCounted {
 public:
  static Encode* getInstance();
  Encode();

  std::string createSignature(std::string_view payload, std::string_view key) const;

  /// Turns Base64 into Base64url without padding.
  static std::string format(std::string base64);
  static std::string eraseChar(std::string text, char unwanted);

  // Tokens hold JSON as the framework writes it.
  static std::string convertValueToJsonString(const engine::Value& value) {
    return tarvo::convertValueToJsonString(value);
  }
  static void convertValueToJson(const engine::Value& value, tarvo::JsonValue& json,
                                 tarvo::JsonAllocator& allocator) {
    tarvo::convertValueToJson(value, json, allocator);
  }
  static int setValue(tarvo::JsonValue& json, const engine::Value& value, tarvo::JsonAllocator& allocator) {
    return tarvo::setValue(json, value, allocator);
  }

 private:
  std::string header_;  // in Base64
};

}  // namespace kavo

#include "services/api/Encode.h"

#include <algorithm>

#include "engine/core/Base64.h"
#include "engine/core/Immortal.h"
#include "framework/core/SHA256.h"
#include "services/util/GameTexts.h"

namespace kavo {

Encode* Encode::getInstance() { return &engine::immortal<Encode>(); }

Encode::Encode()
    : header_(engine::base64::encode(convertValueToJsonString(engine::ValueMap{{"alg", "HS256"}}))) {}

std::string Encode::createSignature(std::string_view payload, std::string_view key) const {
  const std::string signedText = format(header_ + "." + engine::base64::encode(payload));
  return signedText + "." + format(engine::base64::encode(tarvo::hmacSha256(key, signedText)));
}

std::string Encode::format(std::string base64) {
  std::ranges::replace(base64, '/', '_');
  std::ranges::replace(base64, '+', '-');
  return eraseChar(std::move(base64), '=');
}

std::string Encode::eraseChar(std::string text, char unwanted) {
  return kavo::eraseChar(std::move(text), unwanted);
}

}  // namespace kavo

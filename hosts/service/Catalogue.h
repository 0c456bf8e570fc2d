// What the service offers every player alike. It is read from the game's own bundle, so that the game shows
// the same prices and levels with the service and without it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/core/ZrObject.h"

namespace service {

using Json = engine::Shared<tarvo::ZrObject>;

struct Catalogue {
  /// Throws `std::runtime_error` when the bundle has no first-run game data.
  static Catalogue read(const std::string& bundle);

  Json config;
  int64_t startGold = 0;
  std::map<int, Json> seasons;
  Json rules;  // "title" and "content"
};

}  // namespace service

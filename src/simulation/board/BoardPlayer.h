// Someone who can sit at a board. The board knows a player only by id.
#pragma once

#include <string>

#include "engine/core/Shared.h"

namespace kavo {

class BoardPlayer : public engine::RefCounted {
 public:
  virtual const std::string& getUserId() const = 0;
};

}  // namespace kavo

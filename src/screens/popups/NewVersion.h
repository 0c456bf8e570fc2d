// The notice of a newer version of the game, whose OK opens the page to update it.
#pragma once

#include "screens/popups/ConfirmPopup.h"

namespace kavo {

class NewVersion : public ConfirmPopup {
 public:
  static engine::Shared<NewVersion> create(const std::string& message = {}) {
    return createWithMessage<NewVersion>(message);
  }
  bool init() override;
};

}  // namespace kavo

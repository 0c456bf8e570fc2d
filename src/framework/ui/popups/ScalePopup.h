// A popup whose content grows from nothing and shrinks away.
#pragma once

#include "framework/ui/popups/BasePopup.h"

namespace tarvo {

class ScalePopup : public BasePopup {
 protected:
  void manualShow() override;
  void manualHide() override;
};

}  // namespace tarvo

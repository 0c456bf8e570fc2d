// A popup whose content drops in from above the screen and falls out below it.
#pragma once

#include "framework/ui/popups/BasePopup.h"

namespace tarvo {

class SlidePopup : public BasePopup {
 protected:
  void manualShow() override;
  void manualHide() override;
};

}  // namespace tarvo

#include "screens/popups/NewVersion.h"

#include "framework/native/NativeUtils.h"
#include "services/manager/GameManager.h"

namespace kavo {

bool NewVersion::init() {
  if (!ConfirmPopup::init()) return false;
  // Either button closes the popup after its action.
  addOkAction([](tarvo::ViewControl*, tarvo::TouchType) {
    tarvo::NativeUtils::getInstance()->openUrl(manager().getLinkUpdate());
  });
  addCancelAction([this](tarvo::ViewControl*, tarvo::TouchType) { dismiss(); });
  return true;
}

}  // namespace kavo

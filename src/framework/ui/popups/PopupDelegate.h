// Who is told when a popup closes.
#pragma once

namespace engine {
class Node;
}

namespace tarvo {

class BasePopup;

class PopupDelegate {
 public:
  virtual void popupWillClose(BasePopup* /*popup*/) {}
  virtual void popupClosed(BasePopup* /*popup*/) {}
  virtual void onTouchButton(BasePopup* /*popup*/, unsigned /*index*/, engine::Node* /*button*/) {}

 protected:
  virtual ~PopupDelegate() = default;
};

}  // namespace tarvo

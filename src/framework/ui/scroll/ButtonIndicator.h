// A tab bar: a scrolling strip of buttons that keeps the selected one in its middle.
#pragma once

#include "framework/ui/controls/BaseGroup.h"
#include "framework/ui/scroll/iPageIndicator.h"
#include "framework/ui/scroll/iScrollView.h"

namespace tarvo {

class ButtonIndicator : public iScrollView, public iPageIndicator, public BaseGroup {
 public:
  static engine::Shared<ButtonIndicator> create(engine::Size viewSize,
                                                engine::Shared<Node> container = nullptr) {
    return createScrollView<ButtonIndicator>(viewSize, std::move(container));
  }
  /// Makes one and adds it to the parent, when there is one.
  static engine::Shared<ButtonIndicator> addIndicator(Node* parent, engine::Size size, engine::Vec2 position,
                                                      Direction direction, float padding, bool clips);
  bool initWithSize(engine::Size viewSize, engine::Shared<Node> container) override;

  // These also put the button into the strip, or take it out.

  void addButton(engine::Shared<Button> button) override;
  void insertButton(engine::Shared<Button> button, int index) override;
  void removeButton(Button* button) override;
  void removeAll();
  void layout();

  void setCenter(Button* button);
  void setCenter(int index) { setCenter(buttonAt(index)); }

  void numberPage(unsigned count) override { numberPage_ = count; }
  void enterPage(unsigned index) override { currentPage_ = index; }
  unsigned getNumberPage() const { return numberPage_; }
  void setNumberPage(unsigned count) { numberPage_ = count; }
  unsigned getCurrentPage() const { return currentPage_; }
  void setCurrentPage(unsigned index) { currentPage_ = index; }
  /// The gap after each button.
  float getPadding() const { return padding_; }
  void setPadding(float padding) { padding_ = padding; }

 protected:
  void onTouch(Button* sender) override;

 private:
  unsigned numberPage_ = 0;
  unsigned currentPage_ = 0;
  float padding_ = 0;
};

}  // namespace tarvo

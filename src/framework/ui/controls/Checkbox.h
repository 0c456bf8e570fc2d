// A button that each click ticks or clears.
#pragma once

#include "framework/ui/controls/Button.h"

namespace tarvo {

class Checkbox : public Button {
 public:
  using OnChange = std::function<void(Checkbox* sender, bool checked)>;

  static engine::Shared<Checkbox> create(engine::Shared<engine::SpriteFrame> selected,
                                         engine::Shared<engine::SpriteFrame> normal, bool scale9 = false);
  static engine::Shared<Checkbox> create(std::string_view selectedFile, std::string_view normalFile,
                                         bool scale9 = false);
  bool initWithFrame(engine::Shared<engine::SpriteFrame> frame, bool scale9) override;

  /// Does not call the change callback; only a click does.
  void check(bool checked) { changeSelect(checked); }
  bool isChecked() const { return isSelected(); }
  void setOnChange(OnChange callback) { onChange_ = std::move(callback); }
  /// Shows the node only in that state. Where it hangs in the scene is up to the caller.
  void addNodeForState(engine::Shared<Node> node, ControlState state);

 protected:
  void onStateNormal() override;
  void onStateSelected() override;
  // A drag would flash the unticked picture.
  void onTouchDragInside(const engine::Touch& /*touch*/) override {}
  void onTouchDragOutside(const engine::Touch& /*touch*/) override {}
  void onTouchDragEnter(const engine::Touch& /*touch*/) override {}
  void onTouchDragExit(const engine::Touch& /*touch*/) override {}

 private:
  void onChangeNode(ControlState state);

  std::map<ControlState, engine::Shared<Node>> stateNodes_;
  OnChange onChange_;
};

}  // namespace tarvo

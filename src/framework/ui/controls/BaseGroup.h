// Buttons of which one at a time is selected, like radio buttons.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/controls/Button.h"

namespace tarvo {

/// A mix-in. It keeps its buttons alive but does not add them to any parent.
class BaseGroup {
 public:
  virtual void addButton(engine::Shared<Button> button);
  /// An index past the end puts the button before the last one. A member stays where it is.
  virtual void insertButton(engine::Shared<Button> button, int index);
  /// Removes all of the button's click callbacks, not only the group's.
  virtual void removeButton(Button* button);
  const std::vector<engine::Shared<Button>>& getButtons() const { return buttons_; }

  /// Selects the button. With `click`, it does so by clicking it, so the button's own callbacks run too.
  void setFocus(Button* button, bool click = false);
  void setFocusAtIndex(int index, bool click = false);
  Button* getFocus() const { return focus_.get(); }
  /// Leaves no button selected.
  void reset();
  /// Is told of each newly selected button.
  void setOnchange(std::function<void(Button*)> callback) { onChange_ = std::move(callback); }

 protected:
  virtual ~BaseGroup() = default;

  virtual void onTouch(Button* sender);
  /// Nothing for an index outside the group.
  Button* buttonAt(int index) const;

 private:
  void join(engine::Shared<Button> button, size_t index);

  std::vector<engine::Shared<Button>> buttons_;
  engine::Shared<Button> focus_;
  std::function<void(Button*)> onChange_;
  std::shared_ptr<BaseGroup*> self_ = std::make_shared<BaseGroup*>(this);  // buttons may outlive the group
};

/// A group that is nothing else.
class GroupButton : public engine::RefCounted, public BaseGroup {
 public:
  static engine::Shared<GroupButton> create() { return engine::make<GroupButton>(); }
};

}  // namespace tarvo

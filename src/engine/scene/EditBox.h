// A one-line text input on a nine-slice background.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/TouchListener.h"

namespace engine {

class EditBox;

/// What the keyboard's return key stands for.
enum class ReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

class EditBoxDelegate {
 public:
  virtual void editBoxTextChanged(EditBox& /*box*/) {}
  virtual void editBoxReturn(EditBox& /*box*/) {}

 protected:
  ~EditBoxDelegate() = default;
};

/// Anchored in its middle. A tap gives it the keyboard, which one box has at a time, until return is pressed,
/// a touch lands elsewhere or it leaves the scene. Its own size is the text area.
class EditBox : public Node {
 public:
  enum class State { Normal, Highlighted, Disabled };
  /// `Sensitive` is shown as typed but must not be remembered by the keyboard; `Password` is shown as dots.
  enum class InputFlag { Plain, Sensitive, Password };

  EditBox();
  static Shared<EditBox> create(Size size, Shared<NineSliceSprite> background);
  virtual bool initWithSizeAndBackgroundSprite(Size size, Shared<NineSliceSprite> background);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string_view text);
  /// As `Font::system` takes them.
  void setFont(std::string_view name, float size);
  void setTextColor(Color color);
  void setTextAlign(TextAlign alignment);
  InputFlag inputFlag() const { return inputFlag_; }
  void setInputFlag(InputFlag flag);
  ReturnType returnType() const { return returnType_; }
  void setReturnType(ReturnType type) { returnType_ = type; }
  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

  State state() const { return state_; }
  void setEnabled(bool enabled);
  NineSliceSprite* backgroundSpriteForState(State state) const;
  /// The one shown: the state's own, else the normal one.
  NineSliceSprite* backgroundSprite() const;
  virtual void setBackgroundSpriteForState(Shared<NineSliceSprite> sprite, State state);
  /// Sets the size and lays the box out.
  virtual void setPreferredSize(Size size);
  /// Shows the state's background, centred and of `backgroundSize`.
  virtual void needsLayout();

  bool hasKeyboard() const;
  void openKeyboard();
  void closeKeyboard();

  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchMoved(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  virtual void onTouchCancelled(const Touch& touch);

  void visit(Renderer& renderer, const Transform& parentToWorld) override;

 protected:
  ~EditBox() override;
  void onExit() override;
  virtual Size backgroundSize() const { return ownSize(); }

 private:
  bool contains(const Touch& touch) const;
  void setState(State state);
  void onKeyboardEdit(const std::string& text);
  void eraseLastCharacter();
  void submit();
  void showText();

  std::string text_;
  std::string placeholder_;
  Color textColor_;
  TextAlign alignment_ = TextAlign::Left;
  InputFlag inputFlag_ = InputFlag::Plain;
  ReturnType returnType_ = ReturnType::Default;
  State state_ = State::Normal;
  EditBoxDelegate* delegate_ = nullptr;

  std::array<Shared<NineSliceSprite>, 3> backgrounds_;  // by state
  Shared<Label> label_;                                 // not a child: it is drawn clipped
  TouchListener touches_;
  Subscription typing_;
  Subscription keys_;
};

}  // namespace engine

// A one-line text input with a translated placeholder, from which a list can take a drag away.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/EditBox.h"
#include "framework/ui/controls/TouchInterface.h"

namespace tarvo {

/// Touches come through the edit box's listener; the mix-in measures them and offers them round.
class TextField : public engine::EditBox, public engine::EditBoxDelegate, public TouchInterface {
 public:
  using OnReturn = std::function<void(engine::EditBox* box, engine::ReturnType type)>;

  /// Nothing without the normal picture.
  static engine::Shared<TextField> create(engine::Size size, engine::Shared<engine::SpriteFrame> normal,
                                          engine::Shared<engine::SpriteFrame> highlighted = nullptr,
                                          engine::Shared<engine::SpriteFrame> disabled = nullptr);
  static engine::Shared<TextField> create(engine::Size size, std::string_view normalFile,
                                          std::string_view highlightedFile = {},
                                          std::string_view disabledFile = {});
  bool initWithSizeAndBackgroundSprite(engine::Size size,
                                       engine::Shared<engine::NineSliceSprite> background) override;

  /// The language key of the placeholder.
  const std::string& getPlaceKeyHole() const { return placeKeyHole_; }
  void setPlaceKeyHole(std::string key);
  const OnReturn& getOnReturn() const { return onReturn_; }
  void setOnReturn(OnReturn callback) { onReturn_ = std::move(callback); }
  void becomeFirstResponse() { openKeyboard(); }
  void resignFirstResponse() { closeKeyboard(); }
  void setNoBackground(bool none);
  void enable(bool enabled) override;

  /// The background's size; the text area is that less the padding on each side.
  void setPreferredSize(engine::Size size) override;
  engine::Vec2 getPadding() const { return padding_; }
  void setPadding(engine::Vec2 padding);

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;
  bool transferTouchEvent(const engine::Touch& touch, TouchInterface& sender) override {
    return offerToAncestor(touch, sender);
  }
  void editBoxReturn(engine::EditBox& box) override;

 protected:
  void onEnter() override;
  void onExit() override;
  engine::Size backgroundSize() const override;

 private:
  void resizeBg() { needsLayout(); }
  void translatePlaceholder();

  std::string placeKeyHole_;
  OnReturn onReturn_;
  engine::Vec2 padding_;
  engine::Subscription language_;
};

}  // namespace tarvo

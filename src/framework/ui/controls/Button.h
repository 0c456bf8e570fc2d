// A control with a picture for each state, a look for when it is pressed, and a click sound.
#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"
#include "framework/ui/controls/ViewControl.h"

namespace tarvo {

/// The two zooms look the same.
enum class ButtonEffect { None = 0, Grey = 1, Swell = 2, Zoom = 3 };

class Button : public ViewControl {
 public:
  /// A plain picture gives the button its size; a nine-slice one takes the button's. Without a frame the
  /// button has no picture.
  static engine::Shared<Button> create(engine::Shared<engine::SpriteFrame> frame = nullptr,
                                       bool scale9 = false);
  /// These two give nothing when there is no such picture.
  static engine::Shared<Button> createWithFile(std::string_view file, bool scale9 = false);
  static engine::Shared<Button> createWithSpriteFrameName(std::string_view name, bool scale9 = false);
  virtual bool initWithFrame(engine::Shared<engine::SpriteFrame> frame, bool scale9);

  /// Adds to the click callbacks; an empty one removes them all instead.
  void setOnClick(std::function<void()> callback);
  void setContentSize(engine::Size size) override;

  /// The child that shows the pictures.
  engine::Sprite* getBackground() const { return background_.get(); }
  void setBackground(engine::Shared<engine::Sprite> background);
  /// No frame removes the state's picture.
  void setBackgroundImage(engine::Shared<engine::SpriteFrame> frame,
                          ControlState state = ControlState::Normal);
  void setBackgroundImage(std::string_view frameOrFile, ControlState state = ControlState::Normal);

  /// Used only when the highlighted state has no picture.
  ButtonEffect getHightlightEffect() const { return hightlightEffect_; }
  void setHightlightEffect(ButtonEffect effect) { hightlightEffect_ = effect; }
  ButtonEffect getNormalEffect() const { return normalEffect_; }
  void setNormalEffect(ButtonEffect effect) { normalEffect_ = effect; }
  ButtonEffect getSelectedEffect() const { return selectedEffect_; }
  void setSelectedEffect(ButtonEffect effect) { selectedEffect_ = effect; }
  /// Whether a press shows at all.
  bool isHightlighted() const { return hightlighted_; }
  void setHightlighted(bool shows) { hightlighted_ = shows; }
  /// The points that a zoom adds to the longer side.
  float getZoomScaleDelta() const { return zoomScaleDelta_; }
  void setZoomScaleDelta(float points) { zoomScaleDelta_ = points; }
  /// Scale a button with this: after a press it returns here, whatever `setScale` said.
  float getNormalScale() const { return normalScale_; }
  void setNormalScale(float scale);

  void executeEffect(ButtonEffect effect);
  /// Tints the node and everything in it.
  static void changeColor(engine::Node* node, engine::Color color);

 protected:
  void onExit() override;
  void onTouchDown(const engine::Touch& touch) override;
  void onStateNormal() override;
  void onStateHightlighted() override;
  void onStateSelected() override;
  void onStateDisabled() override;

 private:
  /// False when the state has no picture.
  bool showPicture(ControlState state);
  void fitBackground();
  void zoomTo(float scale);

  engine::Shared<engine::Sprite> background_;
  std::map<ControlState, engine::Shared<engine::SpriteFrame>> pictures_;
  ButtonEffect hightlightEffect_ = ButtonEffect::Zoom;
  ButtonEffect normalEffect_ = ButtonEffect::None;
  ButtonEffect selectedEffect_ = ButtonEffect::None;
  ButtonEffect lastEffect_ = ButtonEffect::None;
  bool hightlighted_ = true;
  float zoomScaleDelta_ = 10;
  float normalScale_ = 1;
  float zoomTarget_ = 1;
};

}  // namespace tarvo

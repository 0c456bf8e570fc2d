// A track, a fill and a thumb by which a finger sets a value.
#pragma once

#include "framework/ui/controls/ProgressBar.h"
#include "framework/ui/controls/ViewControl.h"

namespace tarvo {

/// Its size is the track's. It fires no touch phases, only the change callback.
class SlideBar : public ViewControl {
 public:
  using OnChange = std::function<void(SlideBar* sender, float value)>;

  // Adds the progress bar as a child, so a slider made without create has its bar but no pictures
  // yet.
  SlideBar();
  static engine::Shared<SlideBar> create(engine::Shared<engine::SpriteFrame> track,
                                         engine::Shared<engine::SpriteFrame> fill,
                                         engine::Shared<engine::SpriteFrame> thumb);
  static engine::Shared<SlideBar> create(std::string_view trackFile, std::string_view fillFile,
                                         std::string_view thumbFile);

  /// -1 until set. Only a touch is kept between the least and the greatest value.
  float getValue() const { return value_; }
  // Stores the value unclamped and calls the change callback, whether code or a touch set it.
  void setValue(float value);
  float getMinValue() const { return minValue_; }
  // Set the range before the value: a new bound does not redraw, clamp or call the callback. If
  // the greatest value goes from 10 to 20 while the value is 5, the share drops from 0.5 to 0.25
  // at the next redraw.
  void setMinValue(float value) { minValue_ = value; }
  float getMaxValue() const { return maxValue_; }
  void setMaxValue(float value) { maxValue_ = value; }
  void setOnchange(OnChange callback) { onchange_ = std::move(callback); }
  bool isSlideHorizontal() const { return progress_->isSlideHorizontal(); }
  // The progress bar holds the direction for the whole slider. It lays itself out again at once,
  // but the thumb changes axis only at the next redraw.
  void setSlideHorizontal(bool horizontal) { progress_->setSlideHorizontal(horizontal); }

  engine::NineSliceSprite* getBackground() const { return progress_->getBackground(); }
  void setBackground(engine::Shared<engine::NineSliceSprite> track) {
    progress_->setBackground(std::move(track));
  }
  engine::NineSliceSprite* getForceGround() const { return progress_->getForceGround(); }
  void setForceGround(engine::Shared<engine::NineSliceSprite> fill) {
    progress_->setForceGround(std::move(fill));
  }
  /// The thumb.
  engine::Sprite* getAnchorSprite() const { return anchorSprite_.get(); }
  void setAnchorSprite(engine::Shared<engine::Sprite> thumb);

 protected:
  void onEnter() override;
  // These overrides do not call the base handlers. Drags outside count as well, so a finger may
  // stray off the bar and still move the thumb.
  void onTouchDown(const engine::Touch& touch) override { slideTo(touch); }
  void onTouchDragInside(const engine::Touch& touch) override { slideTo(touch); }
  void onTouchDragOutside(const engine::Touch& touch) override { slideTo(touch); }
  void onTouchDragEnter(const engine::Touch& touch) override { slideTo(touch); }
  void onTouchDragExit(const engine::Touch& touch) override { slideTo(touch); }
  void onTouchUpInside(const engine::Touch& touch) override { slideTo(touch); }
  // Leaves the value that the last drag set.
  void onTouchUpOutside(const engine::Touch& /*touch*/) override {}

 private:
  void slideTo(const engine::Touch& touch);
  void showValue();

  // Made with the slider and never replaced, so the forwarding methods need no null check.
  engine::Shared<ProgressBar> progress_ = ProgressBar::create();
  engine::Shared<engine::Sprite> anchorSprite_;
  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = -1;
  // Tells an unset value from a real -1, which a range may well include.
  bool hasValue_ = false;
  OnChange onchange_;
};

}  // namespace tarvo

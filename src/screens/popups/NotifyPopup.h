// The game's message box: a title, a message, maybe a price, and two buttons or one. Made anew for each
// question; each button runs its callback and closes the box.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/ScalePopup.h"

namespace kavo {

class NotifyPopup : public tarvo::ScalePopup {
 public:
  using Callback = std::function<void()>;

  /// The box, in layout units.
  static constexpr float kWidth = 590;
  static constexpr float kHeight = 380;

  static engine::Shared<NotifyPopup> create() { return engine::create<NotifyPopup>(); }
  bool init() override;

  /// The texts are shown as they are: translate language keys first. An amount of 0 shows no price; a
  /// count-down of more than 0 seconds shows the centre button only, counting down on it, and closes the box
  /// when it has run out.
  void applyData(const std::string& message, int amount, float countdownSeconds, const std::string& title,
                 const std::string& leftText, const std::string& rightText, const std::string& centreText);
  /// The offer of a video: one button and the video's icon under the message.
  void setWatchVideoView(const std::string& message, const std::string& title, const std::string& centreText,
                         const std::string& unused = {});
  /// Counts down whole seconds on the centre button.
  void setCounterTime(float seconds);

  void setOnclickLeft(Callback callback) { onLeft_ = std::move(callback); }
  void setOnclickRight(Callback callback) { onRight_ = std::move(callback); }
  void setOnclickCenter(Callback callback) { onCentre_ = std::move(callback); }
  void setOnclickClose(Callback callback) { onClose_ = std::move(callback); }
  /// When the count-down has run out, before the box closes.
  void onCounterTime(Callback callback) { onCountdownEnd_ = std::move(callback); }
  void setVisibleButtonLeft(bool visible) { leftButton_->setVisible(visible); }
  void setVisibleButtonRight(bool visible) { rightButton_->setVisible(visible); }
  void setVisibleButtonCenter(bool visible) { centreButton_->setVisible(visible); }

  tarvo::Button* getLeftButton() const { return leftButton_.get(); }
  tarvo::Button* getRightButton() const { return rightButton_.get(); }
  tarvo::Button* getCentreButton() const { return centreButton_.get(); }
  tarvo::Button* getCloseButton() const { return closeButton_.get(); }
  tarvo::LocalizationLabel* getTitle() const { return title_.get(); }
  tarvo::LocalizationLabel* getMessage() const { return message_.get(); }
  tarvo::LocalizationLabel* getCentreLabel() const;
  engine::Sprite* getAmountIcon() const { return amountIcon_.get(); }
  tarvo::LocalizationLabel* getAmountLabel() const { return amountLabel_.get(); }
  int getCountdown() const { return countdown_; }

 private:
  /// The box's button that runs `callback` and closes it.
  engine::Shared<tarvo::Button> addChoice(float x, const std::string& caption, float fontSize,
                                          const Callback& callback);
  void setMessage(const std::string& message, float y);
  void tick();

  engine::Shared<engine::NineSliceSprite> innerPanel_;
  engine::Shared<tarvo::LocalizationLabel> title_;
  engine::Shared<tarvo::LocalizationLabel> message_;
  engine::Shared<tarvo::Button> leftButton_;
  engine::Shared<tarvo::Button> rightButton_;
  engine::Shared<tarvo::Button> centreButton_;
  engine::Shared<tarvo::Button> closeButton_;
  engine::Shared<engine::Sprite> amountIcon_;
  engine::Shared<tarvo::LocalizationLabel> amountLabel_;
  int countdown_ = 0;  // s; 0 when no count-down runs
  Callback onLeft_;
  Callback onRight_;
  Callback onCentre_;
  Callback onClose_;
  Callback onCountdownEnd_;
};

}  // namespace kavo

// The table's timed offer of a rewarded video, for a free replay or for taking a shot back: a ring fills,
// and a press in the middle accepts before it is full. Any other way out declines.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/RadialProgress.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/ScalePopup.h"

namespace kavo {

class VideoPopup : public tarvo::ScalePopup {
 public:
  using Callback = std::function<void()>;

  /// The box, in layout units.
  static constexpr float kWidth = 671;
  static constexpr float kHeight = 311;

  static engine::Shared<VideoPopup> create() { return engine::create<VideoPopup>(); }
  bool init() override;

  /// How long the offer stands.
  void setTimeOut(float seconds) { timeOut_ = seconds; }
  float getTimeOut() const { return timeOut_; }
  /// A rollback's offer shows its price, or "free" at 0; a replay's is always free.
  void changeView(bool isRollback, int price);
  /// Starts the ring; the offer closes when it is full.
  void runTime();
  /// Runs once whenever the offer closes, accepted or not.
  void onTimeOut(Callback callback) { onTimeOut_ = std::move(callback); }
  /// Runs when the player accepts, before the time-out callback.
  void onClickVideo(Callback callback) { onClickVideo_ = std::move(callback); }
  void setMessage(const std::string& text) { message_->setKeyText(text); }

  engine::RadialProgress* getRing() const { return ring_.get(); }
  tarvo::Button* getVideoButton() const { return videoButton_.get(); }
  tarvo::LocalizationLabel* getMessage() const { return message_.get(); }
  tarvo::LocalizationLabel* getFreeLabel(int index) const { return freeLabels_[index].get(); }
  engine::Sprite* getGoldIcon() const { return goldIcon_.get(); }
  tarvo::LocalizationLabel* getPriceLabel() const { return priceLabel_.get(); }
  engine::Sprite* getCentreIcon() const { return centreIcon_.get(); }

 protected:
  void manualShow() override;
  void manualHide() override;

 private:
  void showPrice(bool shown);

  engine::Shared<engine::RadialProgress> ring_;
  engine::Shared<tarvo::LocalizationLabel> freeLabels_[2];
  engine::Shared<tarvo::LocalizationLabel> message_;
  engine::Shared<engine::Sprite> goldIcon_;
  engine::Shared<tarvo::LocalizationLabel> priceLabel_;
  engine::Shared<engine::Sprite> centreIcon_;
  engine::Shared<tarvo::Button> videoButton_;
  float timeOut_ = 3;  // s
  Callback onTimeOut_;
  Callback onClickVideo_;
};

}  // namespace kavo

// The question before leaving the game for the splash screen, beside a banner of our other game (or the
// shell's native advertisement in its place). The application manager keeps one for the whole game.
#pragma once

#include "framework/ui/controls/Button.h"
#include "framework/ui/popups/ScalePopup.h"

namespace kavo {

class ExitgamePopup : public tarvo::ScalePopup {
 public:
  /// The content's size and the banner's, in layout units.
  static constexpr float kWidth = 1111;
  static constexpr float kHeight = 656;
  static constexpr float kBannerWidth = 540;
  static constexpr float kBannerHeight = 480;

  static engine::Shared<ExitgamePopup> create() { return engine::create<ExitgamePopup>(); }
  bool init() override;

  /// The shell's advertisement has taken the banner's place.
  void hideDefaultAds();

  tarvo::Button* getBanner() const { return banner_.get(); }
  tarvo::Button* getOkButton() const { return okButton_.get(); }
  tarvo::Button* getNoButton() const { return noButton_.get(); }
  tarvo::Button* getCloseButton() const { return closeButton_.get(); }
  /// The banner's middle in screen points, from the bottom left, where the advertisement goes.
  engine::Vec2 getAdsAnchor() const { return adsAnchor_; }

 protected:
  void manualShow() override;
  void manualHide() override;

 private:
  void onOk();

  engine::Shared<tarvo::Button> banner_;
  engine::Shared<tarvo::Button> okButton_;
  engine::Shared<tarvo::Button> noButton_;
  engine::Shared<tarvo::Button> closeButton_;
  engine::Vec2 adsAnchor_;
};

}  // namespace kavo

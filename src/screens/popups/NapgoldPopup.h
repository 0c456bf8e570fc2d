// The offer made to a player out of gold: buy some, or watch a video for it.
#pragma once

#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/ScalePopup.h"

namespace kavo {

class NapgoldPopup : public tarvo::ScalePopup {
 public:
  /// The kind of money that the payment service is asked about: gold.
  static constexpr int kGoldListing = 1;

  static engine::Shared<NapgoldPopup> create() { return engine::create<NapgoldPopup>(); }
  bool init() override;
  /// The offer is the same for everybody.
  void applyData() {}

  tarvo::Button* getBuyGoldButton() const { return buyGold_.get(); }
  tarvo::Button* getVideoButton() const { return video_.get(); }
  tarvo::Button* getCloseButton() const { return close_.get(); }

 private:
  void addBuyGoldButton(engine::Node* box);
  void addVideoButton(engine::Node* box);

  engine::Shared<tarvo::Button> buyGold_;
  engine::Shared<tarvo::Button> video_;
  engine::Shared<tarvo::Button> close_;
  engine::Shared<tarvo::LocalizationLabel> amount_;
  engine::Shared<tarvo::LocalizationLabel> message_;
  engine::Shared<tarvo::LocalizationLabel> title_;
};

}  // namespace kavo

// The settings: sound, vibration and notices, the language, the player's id, the social account and the way
// out of the game. The application manager keeps one for the whole game.
#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/ScalePopup.h"

namespace kavo {

class SettingPopup : public tarvo::ScalePopup {
 public:
  static engine::Shared<SettingPopup> create() { return engine::create<SettingPopup>(); }
  bool init() override;

  /// Shows what is stored: the switches, the language, the account and the id.
  void applyData();
  /// Stores whether the social account is connected, and shows it.
  void setStateFB(bool connected);

  tarvo::Button* getSoundSwitch() const { return soundSwitch_.get(); }
  tarvo::Button* getVibrateSwitch() const { return vibrateSwitch_.get(); }
  tarvo::Button* getNoticeSwitch() const { return noticeSwitch_.get(); }
  tarvo::Button* getFacebookButton() const { return facebookButton_.get(); }
  tarvo::LocalizationLabel* getFacebookLabel() const { return facebookLabel_.get(); }
  tarvo::Button* getExitButton() const { return exitButton_.get(); }
  tarvo::Button* getCloseButton() const { return closeButton_.get(); }
  tarvo::LocalizationLabel* getLanguageLabel() const { return languageLabel_.get(); }
  tarvo::LocalizationLabel* getIdLabel() const { return idLabel_.get(); }
  engine::Sprite* getFlag() const { return flag_.get(); }

 protected:
  void manualShow() override;
  void manualHide() override;

 private:
  /// A box with the row's name and an on-off switch bound to the setting `key`.
  engine::Shared<tarvo::Button> addSettingSwitch(std::string_view labelKey, std::string_view key,
                                                 engine::Vec2 position);
  void buildLanguageBox(engine::Vec2 position);
  void buildIdBox(engine::Vec2 position);
  void buildFacebookButton(engine::Vec2 position);
  void showFacebookState();
  void onFacebook();
  void onExitGame();

  engine::Shared<engine::Node> frame_;
  engine::Shared<tarvo::Button> closeButton_;
  engine::Shared<tarvo::Button> soundSwitch_;
  engine::Shared<tarvo::Button> vibrateSwitch_;
  engine::Shared<tarvo::Button> noticeSwitch_;
  engine::Shared<tarvo::Button> facebookButton_;
  engine::Shared<tarvo::LocalizationLabel> facebookLabel_;
  engine::Shared<tarvo::Button> exitButton_;
  engine::Shared<engine::Sprite> flag_;
  engine::Shared<tarvo::LocalizationLabel> languageLabel_;
  engine::Shared<tarvo::LocalizationLabel> idLabel_;
};

}  // namespace kavo

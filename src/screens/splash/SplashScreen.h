// The title screen. The first one in a run plays the intro, logs in by the device's id and slides in the
// panel with the play button, the social-account button and the language flag; a later one shows the panel
// at once.
#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "screens/app/BaseScreen.h"

namespace kavo {

class ButtonLogin;
class GameTopFriend;

class SplashScreen : public BaseScreen {
 public:
  /// The panel's areas, as `pushState` takes them. Only the buttons' area is ever shown.
  enum Area { kButtonArea = 0, kLoginArea = 1, kSignUpArea = 2, kForgotPwArea = 3 };

  static engine::Shared<SplashScreen> create();
  bool init() override;

  /// Set when the screen was opened to leave the online services.
  virtual bool isStopNetwork() const { return stopNetwork_; }
  virtual void setStopNetwork(bool stop) { stopNetwork_ = stop; }

  /// Shows the social-account button or, when connected and with friends, the friends instead. Connected
  /// without friends, neither shows.
  void setStateFB();
  void pushState(int area);
  void popState();
  void show(int area, bool on);
  int forgotPwArea() const { return 0; }
  void updateFBFreeGold() {}

  bool onPacket(tarvo::ZrObject* reply) override;
  void onLoadingTimeOut() override;
  bool keyBackAction() override;
  void didAppear() override;
  void onEnterForceground() override {}
  void onChangeProfile() override {}
  void onConnectSuccess() override {}
  void onDisconnect() override {}
  void onLoginSuccess() override {}

  // For the tests and the tools.
  tarvo::Button* getLanguageButton() const { return language_.get(); }
  tarvo::Button* getFacebookButton() const { return facebook_.get(); }
  ButtonLogin* getPlayButton() const { return play_.get(); }
  GameTopFriend* getTopFriend() const { return topFriend_.get(); }
  engine::Node* getLoginArea() const { return loginArea_.get(); }
  engine::Node* getPanel() const { return panel_.get(); }
  const std::vector<int>& getStates() const { return states_; }

 protected:
  ~SplashScreen() override;

  void onEnter() override;
  void onExit() override;

 private:
  void buildBackground();
  void buildPanel();
  void startIntro();
  void loginByDevice();
  void slideLoginAreaIn();
  /// The friends take the social-account button's place, or give it back.
  void showFriends(bool shown);

  void onPlay();
  void onFacebook();
  void onLanguage();
  void showLanguageFlag();

  void showLoginArea(bool /*on*/) {}
  void showSignUpArea(bool /*on*/) {}
  void showForgotPWArea(bool /*on*/) {}
  void showButtonArea(bool /*on*/) {}

  bool stopNetwork_ = false;
  std::vector<int> states_;
  engine::Shared<engine::SkeletonAnimation> logo_;
  engine::Shared<engine::SkeletonAnimation> table_;
  engine::Shared<engine::Sprite> tablePicture_;
  engine::Shared<engine::Sprite> logoPicture_;
  engine::Shared<engine::Sprite> picture_;
  engine::Shared<engine::Node> loginArea_;
  engine::Shared<tarvo::Button> language_;
  engine::Shared<tarvo::Button> facebook_;
  engine::Shared<tarvo::LocalizationLabel> facebookLabel_;
  engine::Shared<ButtonLogin> play_;
  engine::Shared<GameTopFriend> topFriend_;
  engine::Shared<engine::Node> panel_;
  engine::Subscription languageListener_;
};

}  // namespace kavo

// The one root scene, in which every screen is shown. It has places for the online mode's bars and
// advertising button; the level game leaves them empty, and what concerns an empty place does nothing.
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/app/BaseScene.h"

namespace kavo {

class GameScene : public tarvo::BaseScene {
 public:
  /// A button that offers a video for gold, and the news with which it takes turns.
  struct AdsSlot {
    engine::Shared<engine::Node> button;
    engine::Shared<engine::Label> gold;
    engine::Shared<engine::Sprite> icon;
    engine::Shared<engine::Node> news;
  };

  static engine::Shared<GameScene> create() { return engine::create<GameScene>(); }
  /// The application manager's; null before it has started.
  static GameScene* current();

  bool init() override;

  void showTopbar(bool show);
  /// Slides the bar out, swaps its content and background, and slides it back in if there is content.
  void showBottomBar(engine::Shared<engine::Node> content, const std::string& frameName);

  // These only name the nodes; adding them is up to the caller.
  void setTopBar(engine::Shared<engine::Node> bar) { topBar_ = std::move(bar); }
  void setBottomBar(engine::Shared<engine::Node> bar, engine::Shared<engine::NineSliceSprite> background);
  void setAdsSlot(AdsSlot slot) { ads_ = std::move(slot); }

  // The level game has no bar views and no badges.
  engine::Node* topBarView() const { return nullptr; }
  engine::Node* bottomBarView() const { return nullptr; }
  void updateConfig() {}
  void updateProfile() {}
  void setCountNews(int /*count*/) {}
  void enableTopbar(bool /*enabled*/) {}
  void addNotify(int /*badge*/) {}
  void removeNotify(int /*badge*/) {}

 private:
  void swapBottomContent(const std::string& frameName);
  void updateAdsButton();
  void alternateAdsAndNews();

  engine::Subscription configListener_;
  engine::Subscription profileListener_;
  engine::Subscription videoAdsListener_;
  engine::Shared<engine::Node> topBar_;
  engine::Shared<engine::Node> bottomBar_;
  engine::Shared<engine::NineSliceSprite> bottomBackground_;
  engine::Shared<engine::Node> bottomContent_;
  engine::Shared<engine::Node> nextBottomContent_;
  AdsSlot ads_;
};

}  // namespace kavo

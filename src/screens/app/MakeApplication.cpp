#include "screens/app/MakeApplication.h"

#include <string_view>

#include "engine/core/Events.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "framework/core/EventNames.h"
#include "screens/app/GameScene.h"
#include "screens/splash/SplashScreen.h"
#include "services/manager/GameManager.h"

namespace kavo {
namespace {

/// The window that the game opens where the host has made none.
constexpr char kTitle[] = "Kavo Online";
constexpr engine::Size kDefaultFrame{854, 480};

class KavoApplication : public engine::Application {
 public:
  ~KavoApplication() override {
    engine::HttpClient::getInstance()->stop();
    manager().stop();
  }

  bool launch() override {
    engine::View& view = engine::view();
    if (!view.isOpen()) {
      view.setTitle(kTitle);
      view.setFrameSize(kDefaultFrame);
    }
    manager().start();

    GameScene* scene = GameScene::current();
    const auto splash = SplashScreen::create();
    if (!scene || !splash) return false;
    scene->showController(splash, tarvo::SceneAnimationType::Fade);
    return true;
  }

  /// What the shell was opened with, such as a link or a notice's data; the level game takes nothing from it.
  void handlerInfoWhenLaunchApp(std::string_view /*info*/) {}

  void enterBackground() override {
    engine::events::announce(tarvo::eventName::kComeToBackground);
    manager().onEnterBackground();
    engine::Director::get().setAnimating(false);
  }

  void enterForeground() override {
    engine::events::announce(tarvo::eventName::kComeToForeground);
    engine::Director::get().setAnimating(true);
    manager().onEnterForcegroud();
  }
};

}  // namespace

std::unique_ptr<engine::Application> makeApplication() { return std::make_unique<KavoApplication>(); }

}  // namespace kavo

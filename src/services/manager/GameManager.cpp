// The manager's life: making it, starting the game on the screen that it is given, and going to the
// background and back.
#include "services/manager/GameManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Events.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/CronJob.h"
#include "framework/core/EventNames.h"
#include "framework/core/Format.h"
#include "framework/core/Language.h"
#include "framework/core/Scale.h"
#include "framework/core/Time.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/Fonts.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/app/GameScene.h"
#include "screens/map/MapScreen.h"
#include "screens/popups/ChargePopup.h"
#include "screens/popups/ExitgamePopup.h"
#include "screens/popups/GameResultPopup.h"
#include "screens/popups/HighScorePopup.h"
#include "screens/popups/MailPopup.h"
#include "screens/popups/SettingPopup.h"
#include "services/account/UserSDK.h"
#include "services/api/ApiRequester.h"
#include "services/online/NetClient.h"
#include "services/records/catalogue/HomeInfo.h"
#include "services/social/FriendInvite.h"
#include "table/level/OfflineScreen.h"

namespace kavo {
namespace {

/// The screen size for which the layouts are written.
constexpr engine::Size kLayoutSize{1280, 768};
/// The two sets of pictures, and the widest screen that the smaller one serves.
constexpr engine::Size kLargePictures{1280, 768};
constexpr engine::Size kSmallPictures{800, 480};
constexpr float kWidestForSmallPictures = 900;  // points

/// The folders of a set of pictures, under "game.bundle/" and the set's name.
constexpr const char* kPictureFolders[] = {"/plist",  "/public", "/table",    "/setting", "/popup",
                                           "/ingame", "/balls",  "/loadding", "/cue"};

/// The game data is read a moment after the first frames, so that the splash screen shows at once.
constexpr float kGameDataDelay = 0.2f;  // s

/// What the gate lookup is told of this build: the platform and the version of its protocol.
constexpr int kGatePlatform = 2;
constexpr int kGateProtocolVersion = 1;

/// The review flag that the online configuration sets, kept from run to run.
constexpr char kReviewKey[] = "review";

GameManager* instance = nullptr;

}  // namespace

GameManager* GameManager::getInstance() {
  if (!instance) {
    instance = new GameManager();  // its one reference is released by `destroy`
    instance->init();
  }
  return instance;
}

void GameManager::destroy() {
  if (GameManager* manager = std::exchange(instance, nullptr)) engine::Shared<GameManager>::adopt(manager);
}

int GameManager::getPlatform() { return ApiRequester::kPlatformCode; }

GameManager::GameManager() : updateTimeCurent_(static_cast<int64_t>(tarvo::timeInterval())) {}

GameManager::~GameManager() = default;

bool GameManager::init() {
  languageIndex_ = kVietnamese;
  gameInfo_ = engine::make<GameInfo>();
  userInfo_ = engine::make<UserInfo>();
  if (!BaseManager::init()) return false;
  tarvo::CronJob::getInstance();
  setting_ = engine::make<Setting>();
  review_ = engine::userDefaults::getBool(kReviewKey, true);
  return true;
}

void GameManager::start() {
  // The end of an earlier engine run in this process has stopped the worker.
  tarvo::CronJob::getInstance()->start();
  engine::Director::get().setFrameInterval(1.0 / 60);
  tarvo::NativeUtils::getInstance()->forgetAwaited();
  fitToScreen();
  tarvo::PopupManager::getInstanse()->configPopup("popup_bg.png", "toast_bg.png", tarvo::font::kRegular,
                                                  tarvo::fScale(30), tarvo::fScales(800, 525));

  gameInfo_->loadCache();
  setting_->load();
  FriendInvite::getInstance()->load();
  languageIndex_ = getLanguage();
  hotline_ = tarvo::buildConfig().hotline;
  tarvo::Language::getInstance()->loadLanguage(languageId());

  configureClients();
  timeCurentSaveData_ = tarvo::timeInterval();

  const auto scene = GameScene::create();
  engine::Director::get().runScene(scene);
  setScene(scene);
  scene->after(kGameDataDelay, [this] {
    loadGameData();
    ApiRequester::getInstance()->getIp();
  });
}

void GameManager::fitToScreen() {
  engine::View& view = engine::view();
  const engine::Size visible = view.frameSize();
  const bool large = visible.width > kWidestForSmallPictures;
  const engine::Size pictures = large ? kLargePictures : kSmallPictures;
  setResolutionSize(pictures);
  setScaleSize(kLayoutSize);

  const std::string set = large ? "1280" : "800";
  engine::files::addSearchPath("ogg.bundle");
  for (const char* folder : kPictureFolders) engine::files::addSearchPath("game.bundle/" + set + folder);
  engine::files::addSearchPath("data");
  engine::files::addSearchPath("game.bundle/spine");

  tarvo::setScaleCoordinate(std::max(kLayoutSize.width / visible.width, kLayoutSize.height / visible.height));
  view.setContentScale(std::max(pictures.width / visible.width, pictures.height / visible.height));
  view.setDesignSize(visible);
}

void GameManager::configureClients() {
  const tarvo::BuildConfig& config = tarvo::buildConfig();
  sdk::UserSDK::getInstance()->config(config.live);

  // The shell's distribution id is as long as the shell makes it.
  const std::string query =
      tarvo::formatText("/ips.php?buildid=%s&platform=%d&versionnumber=%d",
                        tarvo::NativeUtils::getInstance()->getDtid(), kGatePlatform, kGateProtocolVersion);
  NetClient::getInstance()->setGateUrl(config.gateLookupHost + query);

  ApiRequester::getInstance()->setApiDelegate(this);
}

void GameManager::stop() {
  saveCache();
  tarvo::CronJob::getInstance()->stop();
  NetClient::getInstance()->stop();
  releaseKept();
}

void GameManager::releaseKept() {
  // They hold the pictures of the engine run that is ending, which a new run, perhaps with another graphics
  // context, must not draw or delete; the next run makes its own.
  mapScreen_ = nullptr;
  tableScreen_ = nullptr;
  settingPopup_ = nullptr;
  exitPopup_ = nullptr;
  resultPopup_ = nullptr;
  chargePopup_ = nullptr;
  mailPopup_ = nullptr;
  requestHeartPopup_ = nullptr;
}

void GameManager::saveCache() {
  gameInfo_->saveCache();
  setting_->save();
  Resource::getInstance()->save();
}

void GameManager::onEnterBackground() {
  if (tarvo::BaseController* screen = getScene() ? getScene()->getCurrentController() : nullptr) {
    screen->onEnterBackground();
  }
  saveCache();
  tarvo::CronJob::getInstance()->pause();
}

void GameManager::onEnterForcegroud() {
  if (tarvo::BaseController* screen = getScene() ? getScene()->getCurrentController() : nullptr) {
    screen->onEnterForceground();
  }
  tarvo::CronJob::getInstance()->resume();
}

void GameManager::reset() {
  if (homeInfo_) homeInfo_->reset();
  tarvo::CronJob::getInstance()->removeAllJobs();
  notifyCounter_ = 0;
  joinBoard_ = false;
  showArena_ = false;
  sdk::UserSDK::getInstance()->clearSession();
  tarvo::NativeUtils::getInstance()->logoutFacebook();
  engine::events::announce(tarvo::eventName::kUpdateNotify);
  setAds(nullptr);
}

void GameManager::setHomeInfo(engine::Shared<HomeInfo> value) { homeInfo_ = std::move(value); }

}  // namespace kavo

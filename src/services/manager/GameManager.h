// The controller of the whole game: starts it, owns the records and the kept screens and popups, applies the
// service's replies and moves between screens. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/ZrObject.h"
#include "framework/ui/app/BaseManager.h"
#include "services/account/UserSdkDelegate.h"
#include "services/api/ApiDelegate.h"
#include "services/manager/TypeCharge.h"
#include "services/online/ImageUploaded.h"
#include "services/records/GameContext.h"
#include "services/records/GameInfo.h"
#include "services/records/ObjectLevel.h"
#include "services/records/UserInfo.h"
#include "services/storage/Resource.h"
#include "services/storage/Setting.h"
#include "simulation/board/PlayHost.h"
#include "simulation/rules/TypeWatchVideo.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace kavo {

class BaseScreen;
class ChargePopup;
class ExitgamePopup;
class GameResultPopup;
class HomeInfo;
class MailPopup;
class MapScreen;
class OfflineScreen;
class RequestHeartPopup;
class SettingPopup;

class GameManager final : public tarvo::BaseManager,
                          public sdk::UserSdkDelegate,
                          public ApiDelegate,
                          public GameContext,
                          public PlayHost,
                          public UploadDelegate {
 public:
  static constexpr int kVietnamese = 0;
  static constexpr int kEnglish = 1;
  /// How long a screen's loading overlay waits for a reply.
  static constexpr unsigned kReplySeconds = 10;

  static GameManager* getInstance();
  static void destroy();
  /// The "platform" that requests carry.
  static int getPlatform();

  GameManager();

  // Life cycle.

  bool init() override;
  /// Sets up the screen, the assets and the clients, and runs the root scene. The game data follows shortly.
  void start() override;
  /// Saves, stops the clients and lets go of the screens and popups that it keeps.
  void stop() override;
  void saveCache();
  void onEnterBackground();
  void onEnterForcegroud();
  /// Logs out of the online services.
  void reset();

  // Saved game data.

  void loadGameData();
  void saveGameDataToFile() override;
  /// Sends the hearts, the stars and every level won, if the network is up.
  void saveGameDataToServer();
  /// Takes a player-data reply as the saved game. With `force` every season is fetched anew.
  void updateGameData(engine::Shared<tarvo::ZrObject> data, bool force);
  /// Null when the file is missing or does not hold an enciphered map.
  static engine::Shared<tarvo::ZrObject> readFileToObject(const std::string& path);

  // Screens.

  void gotoMapScreen();
  void gotoBoardScreen(int season, int level);
  /// The screen that is shown or coming in; null before the first.
  BaseScreen* currentScreen() const;
  /// These two are null unless that screen is the current one.
  MapScreen* shownMap() const;
  OfflineScreen* shownTable() const;
  bool isSplashShown() const override;
  /// Null until the player has been to the map.
  MapScreen* getMapScreen() const { return mapScreen_.get(); }

  // The popups that are kept while the engine runs. These make theirs on first use...

  SettingPopup* settingPopup();
  ExitgamePopup* exitPopup();
  GameResultPopup* resultPopup();
  ChargePopup* chargePopup();
  MailPopup* mailPopup();
  RequestHeartPopup* requestHeartPopup();

  // ...and these are null until then.

  SettingPopup* getSettingPopup() const { return settingPopup_.get(); }
  ExitgamePopup* getExitPopup() const { return exitPopup_.get(); }
  GameResultPopup* getResultPopup() const { return resultPopup_.get(); }
  ChargePopup* getChargePopup() const { return chargePopup_.get(); }
  MailPopup* getMailPopup() const { return mailPopup_.get(); }
  RequestHeartPopup* getRequestHeartPopup() const { return requestHeartPopup_.get(); }

  // Steps that several screens and popups take.

  /// Whether the network is up; when it is not, a toast says so.
  bool requireNetwork();
  /// Whether the social account is connected (the setting "fbEnable").
  bool isFacebookEnabled() const;
  /// Asks the service for a rewarded video, which is to pay for `purpose`.
  void requestVideo(TypeWatchVideo purpose);
  /// Refreshes and shows the settings.
  void showSettings();
  /// Opens the shop for hearts or for turns; `onClose` runs when the player closes it with its button.
  void showShop(TypeCharge kind, std::function<void()> onClose);
  /// Offers the gold shop to a player who cannot pay.
  void outOfMoney();
  void showLoadding(unsigned seconds = kReplySeconds) override;
  void hideLoadding() override;
  void showToast(const std::string& text) override;
  void runOnScreenAfter(float seconds, std::function<void()> step) override;
  static void remindNotifyHeart();
  static void linkToStore();

  // Sound and vibration, as far as the settings allow.

  void play(const std::string& name, bool loop = false) override;
  void vibrate();

  // Language.

  /// The player's choice or, without one, the device's language.
  int getLanguage() const;
  void setLanguage(int index);
  /// Switches to the other language and gives its flag.
  engine::Shared<engine::Texture> changeLanguage();
  engine::Shared<engine::Texture> textureForLanguage() const;
  std::string languageId() override;
  int getLanguageIndex() const override { return languageIndex_; }
  bool isVietnamese() const { return location_ == "vn"; }

  // Pictures.

  void loadPlist(const std::string& path);
  /// An id of 0 leaves the sprite as it is.
  void downloadImage(uint64_t id, uint64_t version, engine::Sprite* sprite, ResouceType kind);
  /// Shows the sprite frame, unless its name is empty, until the picture at `url` has arrived.
  void setImage(const std::string& url, const std::string& unused, engine::Sprite* sprite,
                const std::string& frameName);
  void upload(int64_t kind, const void* bytes, size_t length, int type, int64_t id, int resize);
  void onUpload(bool success, int64_t tag, int64_t id, int64_t version) override;

  // What the services and the shell report.

  void onApiResponse(int code, engine::Shared<tarvo::ZrObject> reply) override;
  void onHandleError(sdk::AccountError code, const std::string& message) override;
  void onHandleResponse(sdk::CommandType command, const tarvo::ZrObject& document) override;
  void onPaymentResponse(sdk::TransactionType transaction, sdk::ResponseCode code,
                         const tarvo::ZrObject& document) override;
  void recvNativeData(tarvo::NativeEvent event, const char* text, int length) override;
  void disableTouch(bool disabled) override;
  void callConsumRequest() override;
  void pushEvent(int code, const std::string& text);

  // The online mode.

  void updateGold(int64_t gold);
  static void notifyChangeProfile();
  void updateHome(const tarvo::ZrObject* home);
  void updateServerLang(tarvo::ZrObject* texts);
  void updateUrlConfig(engine::Shared<tarvo::ZrObject> config);
  std::string uploadUrl() override { return linkByKey("UPLOAD_URL"); }
  std::string linkByKey(std::string_view key) const;
  /// `id` is a decimal number.
  std::string urlBy(const std::string& id, const std::string& unused, ResouceType kind) const;
  void updateBetLevel(const tarvo::ZrObject* levels);
  bool isDownloadedLevel() const { return !betLevels_.empty(); }
  const std::map<int, std::vector<int>>& getBetLevels() const override { return betLevels_; }
  /// Switches between the live and the test servers.
  static void changeTest();
  // The level game has no use for what these are told.
  void showMarque(const std::string& /*text*/) {}
  void updateUser(const tarvo::ZrObject* /*user*/) {}
  void updateConfig(const tarvo::ZrObject* /*config*/) {}
  void downloadImge(const std::string& /*url*/, const std::string& /*name*/) {}
  void updateRuby(int64_t /*ruby*/) {}
  void processCommand(const tarvo::ZrObject* /*command*/) {}

  // The level being played, as the table and its referee see it.

  void playTableSound(const char* key) override { play(key); }
  std::string localUserId() const override { return userInfo_->getUserId(); }
  int turnsLeft() const override { return userInfo_->getCountHitball(); }
  void setTurnsLeft(int turns) override { userInfo_->setCountHitball(turns); }
  Stars storedStars() const override;
  void storeStars(const Stars& stars) override;

  /// Makes that the level being played.
  void selectLevel(int season, int level);
  int getSeasonId() const { return seasonId_; }
  /// The record of the level being played; null before the first.
  ObjectLevel* getLevelRecord() const;
  /// The number of the level that the player has reached.
  int getCurrentLevel() const override { return currentLevel_; }
  void setCurrentLevel(int level) { currentLevel_ = level; }

  // Records.

  GameInfo* getGameInfo() const override { return gameInfo_.get(); }
  void setGameInfo(engine::Shared<GameInfo> value) { gameInfo_ = std::move(value); }
  UserInfo* getUserInfo() const override { return userInfo_.get(); }
  void setUserInfo(engine::Shared<UserInfo> value) { userInfo_ = std::move(value); }
  Setting* getSetting() const override { return setting_.get(); }
  HomeInfo* getHomeInfo() const { return homeInfo_.get(); }
  void setHomeInfo(engine::Shared<HomeInfo> value);
  tarvo::ZrObject* getGameData() const override { return gameData_.get(); }
  void setGameData(engine::Shared<tarvo::ZrObject> value) { gameData_ = std::move(value); }
  /// The player data of a login made while playing, until the splash screen applies it.
  tarvo::ZrObject* getGameDataCache() const { return gameDataCache_.get(); }
  void setGameDataCache(engine::Shared<tarvo::ZrObject> value) { gameDataCache_ = std::move(value); }
  tarvo::ZrObject* getUrlConfig() const { return urlConfig_.get(); }
  void setUrlConfig(engine::Shared<tarvo::ZrObject> value) { urlConfig_ = std::move(value); }
  tarvo::ZrObject* getAds() const { return ads_.get(); }
  void setAds(engine::Shared<tarvo::ZrObject> value) { ads_ = std::move(value); }
  tarvo::ZrObject* getArenas() const { return arenas_.get(); }
  void setArenas(engine::Shared<tarvo::ZrObject> value) { arenas_ = std::move(value); }
  const tarvo::ZrVector& getContacts() const { return contacts_; }
  void setContacts(tarvo::ZrVector value) { contacts_ = std::move(value); }

  // Videos and the shop.

  TypeWatchVideo getTypeWatchVideo() const { return videoPurpose_; }
  void setTypeWatchVideo(TypeWatchVideo value) { videoPurpose_ = value; }
  const std::string& getVideoData() const { return videoData_; }
  void setVideoData(std::string value) override { videoData_ = std::move(value); }
  /// False during the pause after a video, which lasts `getTimeWaitAds` seconds from `getTimeMarkVideo`.
  bool getEnableAds() const { return enableAds_; }
  void setEnableAds(bool value) override { enableAds_ = value; }
  int getTimeWaitAds() const { return timeWaitAds_; }
  void setTimeWaitAds(int value) { timeWaitAds_ = value; }
  int64_t getTimeMarkVideo() const { return timeMarkVideo_; }
  void setTimeMarkVideo(int64_t value) { timeMarkVideo_ = value; }
  /// Allows one video whatever the pause.
  bool getOpenVideoEnable() const { return openVideoEnable_; }
  void setOpenVideoEnable(bool value) { openVideoEnable_ = value; }
  int getGoldAds() const { return goldAds_; }
  void setGoldAds(int value) { goldAds_ = value; }
  /// The shop's card that was chosen last; it says what an invitation of friends pays for.
  TypeCharge getShopKind() const { return shopKind_; }
  void setShopKind(TypeCharge value) { shopKind_ = value; }
  int getShopCell() const { return shopCell_; }
  void setShopCell(int value) { shopCell_ = value; }
  int getPaymentKind() const { return paymentKind_; }
  void setPaymentKind(int value) { paymentKind_ = value; }

  // Plain state.

  bool isUnsaved() const override { return unsaved_; }
  void setUnsaved(bool value) override { unsaved_ = value; }
  bool isShowTut() const { return showTut_; }
  void setShowTut(bool value) { showTut_ = value; }
  bool getLoginSucess() const { return loginSucess_; }
  void setLoginSucess(bool value) { loginSucess_ = value; }
  bool getIsOnline() const { return isOnline_; }
  void setIsOnline(bool value) { isOnline_ = value; }
  bool getReplaceEnable() const { return replaceEnable_; }
  void setReplaceEnable(bool value) { replaceEnable_ = value; }
  bool getRequestHeartEnable() const { return requestHeartEnable_; }
  void setRequestHeartEnable(bool value) { requestHeartEnable_ = value; }
  double getTimeCounterBegin() const { return timeCounterBegin_; }
  void setTimeCounterBegin(double value) { timeCounterBegin_ = value; }
  double getTimeCurentSaveData() const { return timeCurentSaveData_; }
  void setTimeCurentSaveData(double value) { timeCurentSaveData_ = value; }
  int64_t getUpdateTimeCurent() const { return updateTimeCurent_; }
  void setUpdateTimeCurent(int64_t value) { updateTimeCurent_ = value; }
  bool isReview() const { return review_; }
  void setReview(bool value) { review_ = value; }
  const std::string& getArenaId() const { return arenaId_; }
  void setArenaId(std::string value) { arenaId_ = std::move(value); }
  bool isAutologin() const { return autologin_; }
  void setAutologin(bool value) { autologin_ = value; }
  const std::string& getHotline() const { return hotline_; }
  void setHotline(std::string value) { hotline_ = std::move(value); }
  uint64_t getFBGold() const { return fbGold_; }
  void setFBGold(uint64_t value) { fbGold_ = value; }
  const std::string& getLocation() const { return location_; }
  void setLocation(std::string value) { location_ = std::move(value); }
  const std::string& getLinkUpdate() const { return linkUpdate_; }
  void setLinkUpdate(std::string value) { linkUpdate_ = std::move(value); }
  const std::string& getDeviceToken() const { return deviceToken_; }
  void setDeviceToken(std::string value) { deviceToken_ = std::move(value); }
  bool getGetGate() const { return getGate_; }
  void setGetGate(bool value) { getGate_ = value; }
  bool isJoinBoard() const { return joinBoard_; }
  void setJoinBoard(bool value) { joinBoard_ = value; }
  bool isShowArena() const { return showArena_; }
  void setShowArena(bool value) { showArena_ = value; }
  int getNotifyCounter() const { return notifyCounter_; }
  void setNotifyCounter(int value) { notifyCounter_ = value; }
  int getCountNews() const { return countNews_; }
  void setCountNews(int value) { countNews_ = value; }
  int getCountSpin() const { return countSpin_; }
  void setCountSpin(int value) { countSpin_ = value; }
  int getCountFriend() const { return countFriend_; }
  void setCountFriend(int value) { countFriend_ = value; }
  int getCountMission() const { return countMission_; }
  void setCountMission(int value) { countMission_ = value; }

 private:
  ~GameManager() override;

  void releaseKept();
  void fitToScreen();
  void configureClients();
  void loadRecords();
  void loadSeasons();
  void refillHeartsSinceLastUpdate();

  engine::Shared<GameInfo> gameInfo_;
  engine::Shared<UserInfo> userInfo_;
  engine::Shared<Setting> setting_;
  engine::Shared<HomeInfo> homeInfo_;
  engine::Shared<tarvo::ZrObject> gameData_;
  engine::Shared<tarvo::ZrObject> gameDataCache_;
  engine::Shared<tarvo::ZrObject> urlConfig_;
  engine::Shared<tarvo::ZrObject> ads_;
  engine::Shared<tarvo::ZrObject> arenas_;
  tarvo::ZrVector contacts_;
  std::map<int, std::vector<int>> betLevels_;
  ImageUploaded uploader_{*this};

  engine::Shared<MapScreen> mapScreen_;
  engine::Shared<OfflineScreen> tableScreen_;
  engine::Shared<SettingPopup> settingPopup_;
  engine::Shared<ExitgamePopup> exitPopup_;
  engine::Shared<GameResultPopup> resultPopup_;
  engine::Shared<ChargePopup> chargePopup_;
  engine::Shared<MailPopup> mailPopup_;
  engine::Shared<RequestHeartPopup> requestHeartPopup_;

  int languageIndex_ = kVietnamese;
  int currentLevel_ = 0;
  int seasonId_ = 0;
  engine::Shared<ObjectLevel> levelRecord_;

  TypeWatchVideo videoPurpose_ = TypeWatchVideo::Gold;
  std::string videoData_;
  bool enableAds_ = true;
  int timeWaitAds_ = 10;       // s
  int64_t timeMarkVideo_ = 0;  // s since the epoch
  bool openVideoEnable_ = true;
  int goldAds_ = 0;
  TypeCharge shopKind_ = TypeCharge::Cash;
  int shopCell_ = 0;
  int paymentKind_ = 1;

  bool unsaved_ = false;
  bool showTut_ = false;
  bool loginSucess_ = false;
  bool isOnline_ = true;
  bool replaceEnable_ = false;
  bool requestHeartEnable_ = true;
  double timeCounterBegin_ = 0;
  double timeCurentSaveData_ = 0;
  int64_t updateTimeCurent_;
  bool review_ = false;
  std::string arenaId_;
  bool autologin_ = false;
  std::string hotline_;
  uint64_t fbGold_ = 1000;
  std::string location_;
  std::string linkUpdate_;
  std::string deviceToken_;
  bool getGate_ = false;
  bool joinBoard_ = false;
  bool showArena_ = false;
  int notifyCounter_ = 0;
  int countNews_ = 0;
  int countSpin_ = 0;
  int countFriend_ = 0;
  int countMission_ = 0;
};

/// Short for `*GameManager::getInstance()`.
inline GameManager& manager() { return *GameManager::getInstance(); }

}  // namespace kavo

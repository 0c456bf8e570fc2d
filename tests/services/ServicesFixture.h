// The records and the API client without screens: a recording context, and a local service on request.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "service/LocalService.h"
#include "services/api/ApiRequester.h"
#include "services/records/GameContext.h"
#include "services/records/GameInfo.h"
#include "services/records/UserInfo.h"
#include "services/storage/SaveFile.h"
#include "services/storage/Setting.h"
#include "support/engine/HttpServer.h"
#include "support/engine/RecordingShell.h"
#include "support/engine/Stage.h"

namespace kavo {

using Tree = engine::Shared<tarvo::ZrObject>;

inline Tree json(std::string_view text) { return tarvo::ZrObject::fromJson(text); }

/// It answers the login and the new token as the application manager does, and records every reply.
class ServicesFixture : public testing::Test, public GameContext, public ApiDelegate {
 protected:
  ServicesFixture() {
    engine::files::addSearchPath("data");
    api.setApiDelegate(this);
  }

  void startService() {
    server.emplace(service::LocalService::Options{serviceFolder.path(), support::bundlePath(), true});
    api.setup(server->url());
    shell.networkAvailable = true;
  }
  void logIn() {
    if (!server) startService();
    api.getData();
    ASSERT_EQ(reply()["ec"].asInt(), 0);
  }
  /// Awaits all that was asked and gives the last reply since the previous call; null when none came.
  const tarvo::ZrObject& reply() {
    EXPECT_TRUE(support::awaitHttpReplies());
    const size_t seen = std::exchange(repliesSeen_, replies.size());
    return tarvo::ZrObject::orNull(replies.size() > seen ? replies.back().get() : nullptr);
  }
  const std::string& uid() const { return user->getUserId(); }

  static std::string savedBytes(const std::string& name) {
    return engine::files::read(engine::files::writablePath(name)).value_or("");
  }
  static void putFile(const std::string& name, std::string_view bytes) {
    ASSERT_TRUE(engine::files::writeAtomically(engine::files::writablePath(name), bytes));
  }
  static std::string enciphered(const std::string& text) {
    return tarvo::encrypted(text, tarvo::buildConfig().gameDataKey);
  }

  UserInfo* getUserInfo() const override { return user.get(); }
  GameInfo* getGameInfo() const override { return config.get(); }
  Setting* getSetting() const override { return setting.get(); }
  tarvo::ZrObject* getGameData() const override { return gameData.get(); }
  void saveGameDataToFile() override { saveFile::write(saveFile::kGameData, *gameData); }
  int getCurrentLevel() const override { return 7; }
  bool isUnsaved() const override { return unsaved; }
  void setUnsaved(bool value) override { unsaved = value; }
  void setVideoData(std::string data) override { videoData = std::move(data); }
  void setEnableAds(bool enabled) override { adsEnabled = enabled; }
  int getLanguageIndex() const override { return 1; }
  const std::map<int, std::vector<int>>& getBetLevels() const override { return betLevels; }
  bool isSplashShown() const override { return onSplash; }
  void showLoadding(unsigned) override { loading = true; }
  void hideLoadding() override { loading = false; }
  void showToast(const std::string& text) override { toasts.push_back(text); }
  void runOnScreenAfter(float, std::function<void()> step) override {
    screenSteps.push_back(std::move(step));
  }

  void onApiResponse(int, Tree answer) override {
    replies.push_back(answer);
    const auto key = static_cast<RequestKey>(answer->getIntByKey("type"));
    const int ec = answer->getIntByKey("ec");
    if (ec == kEcAskForAdsAgain) api.getAdsData(uid(), 2);
    if (ec != 0) return;
    if (key == RequestKey::GetData) user->updateInfo(answer.get());
    if (key == RequestKey::GetSecret) user->setSecretToken(answer->getStringByKey("secret"));
    if (key == RequestKey::GetSecret || (key == RequestKey::GetData && !onSplash)) api.requestAgain();
  }

  support::Stage stage;
  support::RecordingShell shell;
  support::TempDir serviceFolder;
  std::optional<service::LocalService> server;
  ApiRequester& api = *ApiRequester::getInstance();
  engine::Shared<UserInfo> user = engine::make<UserInfo>();
  engine::Shared<GameInfo> config = engine::make<GameInfo>();
  engine::Shared<Setting> setting = engine::make<Setting>();
  Tree gameData;
  std::vector<Tree> replies;
  std::vector<std::string> toasts;
  std::vector<std::function<void()>> screenSteps;
  std::map<int, std::vector<int>> betLevels;
  std::string videoData;
  bool onSplash = true;
  bool loading = false;
  bool unsaved = false;
  bool adsEnabled = false;

 private:
  size_t repliesSeen_ = 0;
};

}  // namespace kavo

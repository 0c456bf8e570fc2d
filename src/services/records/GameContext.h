// What the records, the saved files and the API client need of the application around them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tarvo {
class ZrObject;
}

namespace kavo {

class GameInfo;
class Setting;
class UserInfo;

/// The application manager implements it. Constructing one makes it the current context.
class GameContext {
 public:
  GameContext();
  virtual ~GameContext();
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  /// Null before the application manager exists.
  static GameContext* current();

  virtual UserInfo* getUserInfo() const = 0;
  virtual GameInfo* getGameInfo() const = 0;
  virtual Setting* getSetting() const = 0;

  /// The tree that "infouser.dat" holds; null until it has been loaded.
  virtual tarvo::ZrObject* getGameData() const = 0;
  virtual void saveGameDataToFile() = 0;

  /// The number of the level that the player has reached.
  virtual int getCurrentLevel() const = 0;

  /// Whether the hearts have changed since the service last heard of them.
  virtual bool isUnsaved() const = 0;
  virtual void setUnsaved(bool unsaved) = 0;

  virtual void setVideoData(std::string data) = 0;
  virtual void setEnableAds(bool enabled) = 0;

  /// 0 is Vietnamese, 1 English.
  virtual int getLanguageIndex() const = 0;
  /// The bets played at each level of online table.
  virtual const std::map<int, std::vector<int>>& getBetLevels() const = 0;

  virtual bool isSplashShown() const = 0;
  /// The shown screen's loading overlay, without a message. Both do nothing while no screen is shown.
  virtual void showLoadding(unsigned seconds) = 0;
  virtual void hideLoadding() = 0;
  /// Takes a language key or a ready text.
  virtual void showToast(const std::string& text) = 0;
  /// Runs `step` after a delay, as an action of the shown screen; at once while no screen is shown.
  virtual void runOnScreenAfter(float seconds, std::function<void()> step) = 0;
};

}  // namespace kavo

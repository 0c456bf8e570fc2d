// The online lobby: its game types, and the one the player is in.
#pragma once

#include "services/records/catalogue/GameType.h"

namespace kavo {

class HomeInfo : public engine::RefCounted {
 public:
  void updateData(const tarvo::ZrObject* types);
  /// Takes the numbers of players online from the "ccu" of `home`.
  void refreshHome(const tarvo::ZrObject* home);
  void reset();

  GameType* gameTypeById(const std::string& id) const {
    return findModel(types_, &iGameModel::getGameId, id);
  }
  GameType* gameTypeByName(const std::string& name) const {
    return findModel(types_, &iGameModel::getGameName, name);
  }

  GameType* getInGame() const { return inGame_.get(); }
  void setInGame(GameType* type) { inGame_ = type; }
  GameMode* getinGameMode() const { return inGameMode_.get(); }
  void setinGameMode(GameMode* mode) { inGameMode_ = mode; }

 private:
  std::vector<engine::Shared<GameType>> types_;
  // Shared, since a new catalogue may arrive in the middle of a game.
  engine::Shared<GameType> inGame_;
  engine::Shared<GameMode> inGameMode_;
};

}  // namespace kavo

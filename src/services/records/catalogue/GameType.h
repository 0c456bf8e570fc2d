// One game of the online lobby with its modes.
#pragma once

#include "services/records/catalogue/GameMode.h"

namespace kavo {

class GameType : public iGameModel {
 public:
  void updateData(const tarvo::ZrObject* modes);
  /// Takes a map from mode id to the number of players; unknown ids are skipped.
  void updateUserOnline(const tarvo::ZrObject* counts);

  GameMode* gameModeById(const std::string& id) const {
    return findModel(modes_, &iGameModel::getGameId, id);
  }
  GameMode* gameModeByName(const std::string& name) const {
    return findModel(modes_, &iGameModel::getGameName, name);
  }

  std::string bgForGame() const override { return {}; }
  std::string iconForGame() const override;
  std::string titleImage() const override;
  int userOnline() const override;

 private:
  std::vector<engine::Shared<GameMode>> modes_;
};

}  // namespace kavo

// One way of playing a game type online: with or without the guide, calling pockets or not.
#pragma once

#include "framework/core/ZrObject.h"
#include "services/records/catalogue/iGameModel.h"

namespace kavo {

class GameMode : public iGameModel {
 public:
  void updateData(const tarvo::ZrObject* mode);

  bool isVisibleGuide() const;
  bool isCallHole() const;

  std::string bgForGame() const override;
  std::string iconForGame() const override;
  std::string titleImage() const override;
  std::string titleName() const override;
  int userOnline() const override { return userOnline_; }
  void setUserOnline(int count) { userOnline_ = count; }

  const std::string& getGameType() const { return gameType_; }
  void setGameType(std::string value) { gameType_ = std::move(value); }

 private:
  std::string gameType_;  // the id of the type that offers this mode
  int userOnline_ = 0;
};

}  // namespace kavo

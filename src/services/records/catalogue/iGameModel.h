// An entry of the online lobby's catalogue: it names a game and chooses its pictures.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Shared.h"

namespace kavo {

class iGameModel : public engine::RefCounted {
 public:
  virtual std::string bgForGame() const = 0;
  virtual std::string iconForGame() const = 0;
  virtual std::string titleImage() const { return {}; }
  /// A language key.
  virtual std::string titleName() const { return {}; }
  virtual int userOnline() const { return 0; }

  const std::string& getGameId() const { return gameId_; }
  void setGameId(std::string value) { gameId_ = std::move(value); }
  const std::string& getGameName() const { return gameName_; }
  void setGameName(std::string value) { gameName_ = std::move(value); }
  const std::string& getGameIcon() const { return gameIcon_; }
  void setGameIcon(std::string value) { gameIcon_ = std::move(value); }

 private:
  std::string gameId_;
  std::string gameName_;
  std::string gameIcon_;
};

/// The first of `models` whose `field` (its id or its name) is `text`, or null.
template <class Model>
Model* findModel(const std::vector<engine::Shared<Model>>& models,
                 const std::string& (iGameModel::*field)() const, const std::string& text) {
  for (const auto& model : models) {
    if (((*model).*field)() == text) return model.get();
  }
  return nullptr;
}

}  // namespace kavo

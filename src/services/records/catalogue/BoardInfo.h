// One table of the online lobby.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/ZrObject.h"

namespace kavo {

// Holds a lobby table's id, bet, player count and state as plain values. `updateData` replaces all
// four together from an entry of the service, while each setter changes one without checking it. A
// new record has an empty id and zeros.
class BoardInfo : public engine::RefCounted {
 public:
  bool init() { return true; }
  void updateData(const tarvo::ZrObject* board);

  const std::string& getBoardId() const { return boardId_; }
  void setBoardId(std::string value) { boardId_ = std::move(value); }
  uint64_t getBet() const { return bet_; }
  void setBet(uint64_t value) { bet_ = value; }
  unsigned getNumberPlayer() const { return numberPlayer_; }
  void setNumberPlayer(unsigned value) { numberPlayer_ = value; }
  unsigned getBoardState() const { return boardState_; }
  void setBoardState(unsigned value) { boardState_ = value; }

 private:
  std::string boardId_;
  uint64_t bet_ = 0;
  unsigned numberPlayer_ = 0;
  unsigned boardState_ = 0;
};

}  // namespace kavo

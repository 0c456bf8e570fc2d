/*
 * Rebuilds the lobby's list of games and passes player counts on to them by id. The game being
 * played is held separately, so a rebuild does not touch it.
 */
#include "services/records/catalogue/HomeInfo.h"

#include "framework/core/Keys.h"

namespace kavo {

using tarvo::ZrObject;

void HomeInfo::updateData(const ZrObject* types) {
  types_.clear();
  for (const auto& record : ZrObject::orNull(types).elements()) {
    const auto& type = types_.emplace_back(engine::make<GameType>());
    // The id must come first, as `updateData` copies it into every mode.
    type->setGameId(record->getStringByKey(tarvo::key::kId));
    type->updateData(record->at(tarvo::key::kMode));
  }
}

void HomeInfo::refreshHome(const ZrObject* home) {
  for (const auto& [id, counts] : ZrObject::orNull(home)[tarvo::key::kCcu].members()) {
    // Counts for a game that is not in the list are dropped.
    if (GameType* type = gameTypeById(id)) type->updateUserOnline(counts.get());
  }
}

void HomeInfo::reset() {
  inGame_ = nullptr;
  inGameMode_ = nullptr;
}

}  // namespace kavo

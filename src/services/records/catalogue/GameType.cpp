/*
 * Builds the modes of one game and shares out the numbers of players among them. The game's own id
 * selects its pictures and is copied into each mode, so it must be set before `updateData` runs.
 */
#include "services/records/catalogue/GameType.h"

namespace kavo {
namespace {

using tarvo::ZrObject;

struct Pictures {
  std::string_view type;
  const char* icon;
  const char* title;
};
constexpr Pictures kPictures[] = {
    {"8pool", "home_icon_8bong.png", "pool8.png"},           {"9pool", "home_icon_9bong.png", "pool9.png"},
    {"kavoCard", "home_icon_card.png", "card.png"},          {"tour", "home_icon_dautruong.png", "tour.png"},
    {"offline", "home_icon_offline.png", "playoffline.png"}, {"top", "home_icon_bangvangto.png", "pool8.png"},
};

Pictures picturesOf(std::string_view type) {
  for (const Pictures& pictures : kPictures) {
    if (pictures.type == type) return pictures;
  }
  // A type that is not listed has no icon but still gets a title picture.
  return {type, "", "pool8.png"};
}

}  // namespace

void GameType::updateData(const ZrObject* modes) {
  // The modes are made anew, so their counts start at 0 until the next `updateUserOnline`. Without
  // a list the game ends up with no modes.
  modes_.clear();
  for (const auto& record : ZrObject::orNull(modes).elements()) {
    const auto& mode = modes_.emplace_back(engine::make<GameMode>());
    mode->setGameType(getGameId());
    mode->updateData(record.get());
  }
}

void GameType::updateUserOnline(const ZrObject* counts) {
  for (const auto& [id, count] : ZrObject::orNull(counts).members()) {
    // A mode that the map does not mention keeps its last count.
    if (GameMode* mode = gameModeById(id)) mode->setUserOnline(count->asInt());
  }
}

std::string GameType::iconForGame() const { return picturesOf(getGameId()).icon; }

std::string GameType::titleImage() const { return picturesOf(getGameId()).title; }

int GameType::userOnline() const {
  int total = 0;
  // The total is summed on each call, so it follows the modes at once: 3 and 4 players give 7.
  for (const auto& mode : modes_) total += mode->userOnline();
  return total;
}

}  // namespace kavo

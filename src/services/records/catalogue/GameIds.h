// The ids of the online game types and modes, and their texts and names.
#pragma once

#include <string>
#include <string_view>

namespace kavo {

enum class GameTypeId { Unknown = -1, Pool8 = 0, Pool9 = 1, Card = 2, Tour = 3 };

enum class GameModeId {
  Unknown = -1,
  Standard = 0,
  NoGuide = 1,
  CallHole8Guide = 2,
  CallHole8NoGuide = 3,
  CallHoleAllGuide = 4,
  CallHoleAllNoGuide = 5,
};

GameTypeId idOfGame(std::string_view text);
GameModeId idOfGameMode(std::string_view text);

/// These four give an empty text for an unknown id.
std::string idOfGame(GameTypeId id);
std::string idOfGameMode(GameModeId id);
std::string getGameName(GameTypeId id);
std::string getGameModeName(GameModeId id);

/// Whether the mode shows the guide line.
bool haveGuid(GameModeId id);

/// The level of online table at which `bet` is played; 0 when there is none.
int getBetLevel(int bet);

}  // namespace kavo

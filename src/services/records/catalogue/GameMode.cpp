/*
 * Reads one mode of a game type and picks the pictures and title that the lobby shows for it. The
 * choice starts from two texts, the mode's own id and the type id in `gameType_`, which are turned
 * into enums on each call. Background and icon depend on the type, the icon and title on the mode,
 * and texts that are not known end at the standard pictures.
 */
#include "services/records/catalogue/GameMode.h"

#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/TextKeys.h"
#include "services/records/catalogue/GameIds.h"

namespace kavo {
namespace {

constexpr char kStandardPicture[] = "game_standard.png";

struct Icon {
  GameTypeId type;
  GameModeId mode;
  const char* picture;
};
// Only pairs that differ from the standard picture are listed; 8 Pool in its standard mode, for
// one, is absent and gets the fallback of `iconForGame`. A new pair without a row does the same.
constexpr Icon kIcons[] = {
    {GameTypeId::Pool8, GameModeId::NoGuide, "game_8pool_noguide.png"},
    {GameTypeId::Pool8, GameModeId::CallHole8Guide, "game_8pool_call8.png"},
    {GameTypeId::Pool8, GameModeId::CallHoleAllGuide, "game_8pool_callall.png"},
    {GameTypeId::Pool8, GameModeId::CallHole8NoGuide, "game_8pool_noguide_call8.png"},
    {GameTypeId::Pool8, GameModeId::CallHoleAllNoGuide, "game_8pool_noguide_callall.png"},
    {GameTypeId::Pool9, GameModeId::NoGuide, "game_8pool_noguide.png"},
    {GameTypeId::Card, GameModeId::Standard, "game_card_standard.png"},
    {GameTypeId::Card, GameModeId::NoGuide, "game_card_noguide.png"},
};

struct Title {
  const char* picture;
  const char* textKey;
};

Title titleOf(GameModeId mode) {
  switch (mode) {
    case GameModeId::CallHole8Guide:
    case GameModeId::CallHole8NoGuide:
      return {"title_call8.png", tarvo::textKey::kTextCall8};
    case GameModeId::CallHoleAllGuide:
    case GameModeId::CallHoleAllNoGuide:
      return {"title_call_all.png", tarvo::textKey::kTextCallAll};
    // Covers the two modes without called pockets and also an unknown id.
    default:
      return {"title_standard.png", tarvo::textKey::kTextStandard};
  }
}

}  // namespace

void GameMode::updateData(const tarvo::ZrObject* mode) {
  if (!mode) return;
  setGameId(mode->getStringByKey(tarvo::key::kId));
  const tarvo::ZrObject& name = (*mode)[tarvo::key::kName];
  // The name is either one text for all languages or a map from language to text. If it is
  // neither, the name set before stays.
  if (name.isString()) setGameName(name.asString());
  if (name.isMap()) setGameName(name.getStringByKey(tarvo::Language::getInstance()->getLanguage()));
}

bool GameMode::isVisibleGuide() const { return haveGuid(idOfGameMode(getGameId())); }

// Relies on the order of the enum: the four modes with called pockets are 2 to 5, and `Unknown`,
// being -1, falls below them. A mode without called pockets must not be added after them.
bool GameMode::isCallHole() const { return idOfGameMode(getGameId()) >= GameModeId::CallHole8Guide; }

std::string GameMode::bgForGame() const {
  switch (idOfGame(gameType_)) {
    case GameTypeId::Pool8:
      return "8pool.png";
    case GameTypeId::Pool9:
      return "9pool.png";
    case GameTypeId::Card:
      return "card.png";
    case GameTypeId::Tour:
      return "tour.png";
    default:
      return kStandardPicture;
  }
}

std::string GameMode::iconForGame() const {
  const GameTypeId type = idOfGame(gameType_);
  // Decided before the table, since a tournament has the same icon in every mode.
  if (type == GameTypeId::Tour) return "game_tour_standard.png";
  for (const Icon& icon : kIcons) {
    if (icon.type == type && icon.mode == idOfGameMode(getGameId())) return icon.picture;
  }
  return kStandardPicture;
}

std::string GameMode::titleImage() const { return titleOf(idOfGameMode(getGameId())).picture; }

// This is a text key, not yet translated. It comes from the same lookup as the picture, so the two
// agree.
std::string GameMode::titleName() const { return titleOf(idOfGameMode(getGameId())).textKey; }

}  // namespace kavo

/*
 * Translates between ids, texts and names by position: an entry's index in its table is the value
 * of its enum. `idIn` goes from text to id and `entryIn` from id to entry, so a new type or mode
 * must take the same place in the table and in the enum. `getBetLevel` stands apart and searches
 * the bet levels of the current context.
 */
#include "services/records/catalogue/GameIds.h"

#include <algorithm>

#include "framework/core/Language.h"
#include "services/records/GameContext.h"

namespace kavo {
namespace {

struct Entry {
  std::string_view text;
  std::string_view name;
};

// Both in the order of their ids.
constexpr Entry kTypes[] = {
    {"8pool", "8 Pool"},
    {"9pool", "9 Pool"},
    {"kavoCard", "Kavo Card"},
    {"tour", "Tournament"},
};
// These names are keys that `getGameModeName` hands to `translate`, while those of the types are
// returned as they stand.
constexpr Entry kModes[] = {
    {"standard", "tieu chuan, co dan huong"},
    {"noguide", "tieu chuan, khong dan huong"},
    {"callHole8-guide", "goi lo bi 8, co dan huong"},
    {"callHole8-noguide", "goi lo bi 8, khong dan huong"},
    {"callHoleAll-guide", "goi lo tat ca cac bi, co dan huong"},
    {"callHoleAll-noguide", "goi lo tat ca cac bi, khong dan huong"},
};

template <class Id, size_t Count>
Id idIn(const Entry (&table)[Count], std::string_view text) {
  // The match is exact: "noguide" is found at index 1 and gives `NoGuide`, while "NoGuide" is not
  // found and gives `Unknown`.
  const Entry* entry = std::ranges::find(table, text, &Entry::text);
  return entry == std::end(table) ? Id::Unknown : static_cast<Id>(entry - table);
}

template <class Id, size_t Count>
Entry entryIn(const Entry (&table)[Count], Id id) {
  // `Unknown` is -1 and turns into a huge number when made unsigned, so this one comparison
  // rejects ids on both sides of the table.
  return static_cast<size_t>(id) < Count ? table[static_cast<size_t>(id)] : Entry{};
}

}  // namespace

GameTypeId idOfGame(std::string_view text) { return idIn<GameTypeId>(kTypes, text); }

GameModeId idOfGameMode(std::string_view text) { return idIn<GameModeId>(kModes, text); }

std::string idOfGame(GameTypeId id) { return std::string(entryIn(kTypes, id).text); }

std::string idOfGameMode(GameModeId id) { return std::string(entryIn(kModes, id).text); }

std::string getGameName(GameTypeId id) { return std::string(entryIn(kTypes, id).name); }

std::string getGameModeName(GameModeId id) { return tarvo::translate(entryIn(kModes, id).name); }

// The modes are listed by hand, so a new one counts as having no guide until it is added here.
bool haveGuid(GameModeId id) {
  return id == GameModeId::Standard || id == GameModeId::CallHole8Guide || id == GameModeId::CallHoleAllGuide;
}

int getBetLevel(int bet) {
  for (const auto& [level, bets] : GameContext::current()->getBetLevels()) {
    // A bet listed at several levels gives the first one met.
    if (std::ranges::find(bets, bet) != bets.end()) return level;
  }
  return 0;
}

}  // namespace kavo

// A season as the service sends it and its file keeps it, taken in as a new edition, and its first level
// played as the table plays it: the rack, the turns, the balls to pot and the goals all come from the text.
#include <cstdint>
#include <string_view>

#include "framework/core/ZrObject.h"
#include "services/records/Seasion.h"
#include "simulation/rules/LevelPlay.h"

namespace {

/// A soft shot, so that each input plays to rest quickly.
constexpr kavo::Kick kShot{.power = 25, .spinX = 120, .rotation = 1000};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kavo;
  const auto edition = tarvo::ZrObject::fromJson({reinterpret_cast<const char*>(data), size});
  const auto season = Seasion::create(1);
  season->updateSeasion(edition.get());
  const ObjectLevel* level = season->getLevelByIndex(0);
  if (!level) return 0;

  LevelPlay play({.gameId = level->getGameId(),
                  .layout = level->getMap(),
                  .turns = level->getTurn(),
                  .ballsToPot = level->getballNeedEat(),
                  .goals = level->getRules()});
  play.shoot(kShot);
  play.rollBack();
  return 0;
}

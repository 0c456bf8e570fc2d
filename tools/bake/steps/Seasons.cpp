// The season files, from sources that give each ball's place in metres.
#include <filesystem>

#include "bake/BakeError.h"
#include "bake/Steps.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/core/ZrObject.h"
#include "simulation/board/BoardStateCode.h"

namespace bake {
namespace {

using tarvo::ZrObject;

constexpr int kLevelsPerSeason = 15;

std::string rackCode(const ZrObject& places) {
  kavo::BoardState rack;
  for (const auto& place : places.elements()) {
    rack.positions[(*place)[0].asInt()] = {(*place)[1].asDouble(), (*place)[2].asDouble(), 0};
  }
  return kavo::encodeBoardState(rack);
}

engine::Shared<ZrObject> levelRecord(const ZrObject& level, int id, int season) {
  return ZrObject::map({{"id", id},
                        {"seasonId", season},
                        {"display", std::to_string(id)},
                        {"gameId", level["game"].asString()},
                        {"turn", level["turns"].asInt()},
                        {"balls", level["pot"].asString()},
                        {"stars", level["goals"].toString()},
                        {"state", rackCode(level["places"])},
                        {"star", ZrObject::list({0, 0, 0})}});
}

}  // namespace

std::vector<int> bakeSeasons(Bakery& bakery) {
  std::vector<int> versions;
  for (int key = 1;; ++key) {
    const std::string source = "levels/season" + std::to_string(key) + ".json";
    if (!std::filesystem::exists(bakery.sourcePath(source))) return versions;
    const auto season = ZrObject::fromJson(bakery.read(source));
    if (!(*season)["levels"].isVector()) throw BakeError(source, R"(expected a JSON object with "levels")");

    const auto records = ZrObject::list();
    int id = (key - 1) * kLevelsPerSeason;
    for (const auto& level : (*season)["levels"].elements()) records->add(levelRecord(*level, ++id, key));
    season->add(records, "levels");

    bakery.put("data/Seasion" + std::to_string(key) + ".dat",
               tarvo::encrypted(season->toString(), tarvo::buildConfig().gameDataKey));
    versions.push_back((*season)["version"].asInt());
  }
}

}  // namespace bake

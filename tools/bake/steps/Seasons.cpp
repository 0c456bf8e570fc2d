// The season files, from sources that give each ball's place in metres and a recorded win. A level that
// the table cannot hold, or whose win does not replay with every star, stops the bake.
#include <filesystem>

#include "bake/BakeError.h"
#include "bake/Steps.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/core/ZrObject.h"
#include "levels/LevelCheck.h"

namespace bake {
namespace {

using tarvo::ZrObject;

// Joins the numbers with commas and no blanks, so {1, 2, 3} gives "1,2,3" and an empty list gives
// "".
std::string ballList(const std::vector<int>& balls) {
  std::string text;
  for (const int ball : balls) text += (text.empty() ? "" : ",") + std::to_string(ball);
  return text;
}

// The goals are JSON texts already, so they are joined without quotes. A size above 1 means that
// something follows the opening bracket and a comma is due; no goals give "[]".
std::string goalList(const std::vector<std::string>& goals) {
  std::string text = "[";
  for (const std::string& goal : goals) text += (text.size() > 1 ? "," : "") + goal;
  return text + "]";
}

// Without a guide, ";0" is appended to the game's name, so whatever reads "gameId" has to split it
// off. The three stars start at zero.
engine::Shared<ZrObject> levelRecord(const kavo::levels::Level& level, int id, int season) {
  return ZrObject::map({{"id", id},
                        {"seasonId", season},
                        {"display", std::to_string(id)},
                        {"gameId", level.game + (level.guide ? "" : ";0")},
                        {"turn", level.turns},
                        {"balls", ballList(level.ballsToPot())},
                        {"stars", goalList(level.goals)},
                        {"state", level.setup().layout},
                        {"star", ZrObject::list({0, 0, 0})}});
}

}  // namespace

// Counts up from 1 and ends at the first number without a file, so the season files must be
// numbered without a gap: with 1 and 3 present, 3 is not baked. In the result, index 0 holds the
// version of season 1.
std::vector<int> bakeSeasons(Bakery& bakery) {
  std::vector<int> versions;
  for (int key = 1;; ++key) {
    const std::string source = "levels/season" + std::to_string(key) + ".json";
    if (!std::filesystem::exists(bakery.sourcePath(source))) return versions;
    kavo::levels::Season season;
    try {
      season = kavo::levels::readSeason(bakery.read(source));
    } catch (const kavo::levels::SourceError& error) {
      throw BakeError(source, error.what());
    }
    // Replay plays the recorded win but none of its strays, so a solution that works only when hit
    // exactly still passes here.
    const auto faults = kavo::levels::levelFaults(season, key, kavo::levels::Scrutiny::Replay);
    if (!faults.empty()) {
      // All the faults go into one error, so that a single run shows everything to mend in this
      // source.
      std::string all;
      for (const std::string& fault : faults) all += (all.empty() ? "" : "; ") + fault;
      throw BakeError(source, all);
    }

    const auto records = ZrObject::list();
    for (size_t i = 0; i < season.levels.size(); ++i) {
      records->add(levelRecord(season.levels[i], kavo::levels::levelNumber(key, static_cast<int>(i)), key));
    }
    const auto data = ZrObject::map({{"version", season.version}, {"unlock", season.unlock}});
    data->add(records, "levels");

    bakery.put("data/Seasion" + std::to_string(key) + ".dat",
               tarvo::encrypted(data->toString(), tarvo::buildConfig().gameDataKey));
    versions.push_back(season.version);
  }
}

}  // namespace bake

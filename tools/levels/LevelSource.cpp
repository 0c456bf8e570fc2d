/*
 * Turns a season's JSON into levels, turns levels back into JSON, and prepares a level for play.
 * Reading converts the units people write, degrees and spin about zero, into the whole numbers
 * that kicks use, and writing converts them back. Bad values in a kick, a place or the game's name
 * end the reading with an error that says where; whether the level can be played is not judged
 * here. Goals stay JSON text inside a level and are parsed when a play is set up or the level is
 * written.
 */
#include "levels/LevelSource.h"

#include <cmath>
#include <cstdio>

#include "framework/core/ZrObject.h"
#include "simulation/rules/GameTypes.h"

namespace kavo::levels {
namespace {

using tarvo::ZrObject;

// Marked as not returning, so callers can use it as a plain check and go on as if the value were
// good.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw SourceError(where + ": " + what);
}

// Rounds, because a decimal is rarely exact in binary: 1.15 * 100 comes out just under 115, and
// cutting it off would give 114.
int hundredths(double value) { return static_cast<int>(std::lround(value * 100)); }

Shot readShot(const ZrObject& record, const std::string& where) {
  if (!record.isMap() || !record.hasKey("aim") || !record.hasKey("power")) {
    fail(where, R"(a kick needs "aim" and "power")");
  }
  Shot shot;
  shot.kick.rotation = hundredths(record["aim"].asDouble());
  shot.kick.power = record["power"].asInt();
  // Moves -100..100 to 0..200, with 100 as the centre. A kick without "spin" has to read as zero
  // here, since shotText leaves out a centred one.
  shot.kick.spinX = 100 + record["spin"][0].asInt();
  shot.kick.spinY = 100 + record["spin"][1].asInt();
  shot.kick.elevation = hundredths(record["elevation"].asDouble());
  shot.isBreak = record["break"].asBool();
  if (shot.kick.power < 1 || shot.kick.power > 100) fail(where, "the power is not 1 to 100");
  if (shot.kick.spinX < 0 || shot.kick.spinX > 200 || shot.kick.spinY < 0 || shot.kick.spinY > 200) {
    fail(where, "the spin is not -100 to 100");
  }
  // The elevation is in hundredths by now, so 9000 is 90 degrees.
  if (shot.kick.elevation < 0 || shot.kick.elevation > 9000) fail(where, "the elevation is not 0 to 90");
  return shot;
}

Level readLevel(const ZrObject& record, const std::string& where) {
  if (!record.isMap()) fail(where, "a level is a JSON object");
  Level level;
  level.idea = record["idea"].asString();
  level.game = record["game"].asString();
  if (level.game != kEightBallGame && level.game != kNineBallGame && level.game != kFreeGame) {
    fail(where, R"("game" is not "8pool", "9pool" or "free")");
  }
  // The guide is on unless the source turns it off, and levelText writes the key only in that
  // case.
  level.guide = !record.hasKey("guide") || record["guide"].asBool();
  level.turns = record["turns"].asInt();
  for (const auto& ball : record["pot"].elements()) level.pot.push_back(ball->asInt());
  for (const auto& place : record["places"].elements()) {
    const int ball = (*place)[0].asInt();
    if (!place->isVector() || place->size() != 3 || ball < 0 || ball >= kBallCount) {
      fail(where, "a place is [ball 0 to 15, x, y]");
    }
    // Without this check the second place would silently replace the first in the map.
    if (level.places.contains(ball)) fail(where, "ball " + std::to_string(ball) + " is placed twice");
    level.places[ball] = {(*place)[1].asDouble(), (*place)[2].asDouble(), 0};
  }
  for (const auto& goal : record["goals"].elements()) level.goals.push_back(goal->toString());
  for (const auto& shot : record["solution"].elements()) {
    level.solution.push_back(readShot(*shot, where + ", kick " + std::to_string(level.solution.size() + 1)));
  }
  return level;
}

// Drops zeros at the end and then a bare point: 1.5 goes from "1.5000" to "1.5", and 2 from
// "2.0000" to "2". The test for a point protects whole numbers such as "100". A tiny negative
// value rounds to "-0.0000", shrinks to "-0" and is written as "0".
std::string number(double value, const char* format = "%.4f") {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  std::string written = text;
  if (written.find('.') != std::string::npos) {
    while (written.back() == '0') written.pop_back();
    if (written.back() == '.') written.pop_back();
  }
  return written == "-0" ? "0" : written;
}

// Lets ZrObject do the quoting, so that quotes inside the text are escaped as JSON needs.
std::string quoted(const std::string& text) { return ZrObject(text).toString(); }

// The reverse of readShot: a rotation of 1234 is written as 12.34. Centred spin, a level cue and a
// shot that is no break are left out, as reading gives the same values without them.
std::string shotText(const Shot& shot) {
  std::string text = R"({"aim": )" + number(shot.kick.rotation / 100.0, "%.2f") + R"(, "power": )" +
                     std::to_string(shot.kick.power);
  if (shot.kick.spinX != 100 || shot.kick.spinY != 100) {
    text += R"(, "spin": [)" + std::to_string(shot.kick.spinX - 100) + ", " +
            std::to_string(shot.kick.spinY - 100) + "]";
  }
  if (shot.kick.elevation != 0) text += R"(, "elevation": )" + number(shot.kick.elevation / 100.0, "%.2f");
  if (shot.isBreak) text += R"(, "break": true)";
  return text + "}";
}

// Laid out by hand so that a level stays short to read. Places are rounded to four decimals, so
// writing may move a ball very slightly.
std::string levelText(const Level& level) {
  std::string text = "    {\n";
  text += R"(      "idea": )" + quoted(level.idea) + ",\n";
  text += R"(      "game": )" + quoted(level.game);
  if (!level.guide) text += R"(, "guide": false)";
  text += R"(, "turns": )" + std::to_string(level.turns);
  if (!level.pot.empty()) {
    text += R"(, "pot": [)";
    for (size_t i = 0; i < level.pot.size(); ++i) text += (i ? ", " : "") + std::to_string(level.pot[i]);
    text += "]";
  }
  text += ",\n      \"places\": [";
  bool first = true;
  for (const auto& [ball, place] : level.places) {
    text +=
        (first ? "[" : ", [") + std::to_string(ball) + ", " + number(place.x) + ", " + number(place.y) + "]";
    first = false;
  }
  text += "],\n      \"goals\": [";
  for (size_t i = 0; i < level.goals.size(); ++i) {
    // The goal is parsed and rebuilt from "ruleId" and "params"; another key in the source would
    // be lost on writing.
    const auto goal = ZrObject::fromJson(level.goals[i]);
    text += (i ? ", " : "") + std::string(R"({"ruleId": )") + std::to_string((*goal)["ruleId"].asInt());
    if (goal->hasKey("params")) {
      std::string params;
      for (const auto& param : (*goal)["params"].elements())
        params += (params.empty() ? "" : ", ") + param->toString();
      text += R"(, "params": [)" + params + "]";
    }
    text += "}";
  }
  text += "],\n      \"solution\": [";
  for (size_t i = 0; i < level.solution.size(); ++i) {
    text += (i ? ",\n                   " : "") + shotText(level.solution[i]);
  }
  return text + "]\n    }";
}

}  // namespace

// The list of balls to pot is passed on for the free game alone. Each goal is told the game before
// it is handed over, and its parsed record stays alive while the model is made from it.
LevelSetup Level::setup() const {
  LevelSetup setup{.gameId = game, .layout = encodeBoardState({.positions = places}), .turns = turns};
  if (game == kFreeGame) setup.ballsToPot = pot;
  for (const std::string& goal : goals) {
    const auto record = ZrObject::fromJson(goal);
    auto model = RuleModel::create(record.get());
    model->setGameId(game);
    setup.goals.push_back(std::move(model));
  }
  return setup;
}

std::vector<int> Level::ballsToPot() const {
  if (game == kFreeGame) return pot;
  // The braces clear the whole struct, so balls that are not placed count as out of the game. The
  // count is the full set, whatever the number placed, because the array is indexed by ball
  // number.
  BallsType balls{};
  balls.nr = kBallCount;
  for (const auto& [ball, place] : places) balls.ball[ball].in_game = true;
  return ballsLeftToPot(game, pot, balls);
}

// A missing version counts as 1. The level numbers in these errors are positions in the file from
// 1, whereas levelFaults uses levelNumber.
Season readSeason(const std::string& json) {
  const auto root = ZrObject::fromJson(json);
  if (!root->isMap() || !(*root)["levels"].isVector())
    fail("season", R"(expected a JSON object with "levels")");
  Season season;
  season.version = root->hasKey("version") ? (*root)["version"].asInt() : 1;
  season.unlock = (*root)["unlock"].asInt();
  for (const auto& level : (*root)["levels"].elements()) {
    season.levels.push_back(readLevel(*level, "level " + std::to_string(season.levels.size() + 1)));
  }
  return season;
}

// Each level but the last is followed by a comma, since JSON does not allow one at the end of a
// list.
std::string writeSeason(const Season& season) {
  std::string text = "{\n  \"version\": " + std::to_string(season.version) +
                     ",\n  \"unlock\": " + std::to_string(season.unlock) + ",\n  \"levels\": [\n";
  for (size_t i = 0; i < season.levels.size(); ++i) {
    text += levelText(season.levels[i]) + (i + 1 < season.levels.size() ? ",\n" : "\n");
  }
  return text + "  ]\n}\n";
}

}  // namespace kavo::levels

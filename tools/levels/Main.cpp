// kavo-levels: for level authors. Checks seasons, searches levels for a win with every star and draws a
// season's layouts on one page.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <thread>

#include "levels/LevelCheck.h"
#include "levels/Sheet.h"
#include "levels/Solver.h"

namespace {

using namespace kavo::levels;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

/// seasonN.json holds season N.
int seasonKey(const std::string& path) {
  std::smatch match;
  if (!std::regex_search(path, match, std::regex(R"(season(\d+)\.json$)"))) {
    throw std::runtime_error(path + " is not named seasonN.json");
  }
  return std::stoi(match[1]);
}

int check(const std::vector<std::string>& paths) {
  int faults = 0;
  for (const std::string& path : paths) {
    const Season season = readSeason(readFile(path));
    for (const std::string& fault : levelFaults(season, seasonKey(path))) {
      std::cout << path << ": " << fault << '\n';
      ++faults;
    }
  }
  return faults == 0 ? 0 : 1;
}

struct SolveRequest {
  std::string path;
  std::vector<int> levels;  // in the season, from 1; none for every level that has no working solution
  double seconds = 60;
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 2));
  int maxShots = 6;
  int branching = 4;
  bool force = false;
  int slack = -1;  // turns beyond the solution's kicks; the level's own turns when negative
};

int solveSeason(const SolveRequest& request) {
  const int key = seasonKey(request.path);
  Season season = readSeason(readFile(request.path));
  int failed = 0;
  for (size_t i = 0; i < season.levels.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    Level& level = season.levels[i];
    const bool asked = std::ranges::count(request.levels, index) > 0;
    if (!request.levels.empty() && !asked) continue;
    if (const auto faults = layoutFaults(level); !faults.empty()) {
      std::cout << "level " << levelNumber(key, static_cast<int>(i)) << ": " << faults.front() << '\n';
      ++failed;
      continue;
    }
    if (!request.force && !asked && solutionFaults(level, key).empty()) continue;

    const auto start = std::chrono::steady_clock::now();
    const auto found = solve(level, {.season = key,
                                     .maxShots = request.maxShots,
                                     .seconds = request.seconds,
                                     .threads = request.threads,
                                     .branching = request.branching,
                                     .spin = key > 1,
                                     .log = [](const std::string& line) { std::cerr << line << '\n'; }});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "level " << levelNumber(key, static_cast<int>(i)) << ": ";
    if (!found) {
      std::cout << "no solution found in " << seconds << " s\n";
      ++failed;
      continue;
    }
    level.solution = *found;
    if (request.slack >= 0) level.turns = static_cast<int>(found->size()) + request.slack;
    const auto faults = solutionFaults(level, key);
    std::cout << found->size() << " kicks in " << seconds << " s"
              << (faults.empty() ? "" : ", but " + faults.front()) << '\n';
    writeFile(request.path, writeSeason(season));
  }
  return failed == 0 ? 0 : 1;
}

int sheet(const std::string& path, const std::string& output) {
  const std::string svg = seasonSheet(readSeason(readFile(path)), seasonKey(path));
  if (output.ends_with(".svg")) {
    writeFile(output, svg);
    return 0;
  }
  const std::string temporary = output + ".svg";
  writeFile(temporary, svg);
  const std::string command = "rsvg-convert -o '" + output + "' '" + temporary + "'";
  const int status = std::system(command.c_str());
  std::remove(temporary.c_str());
  return status == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("Checks, solves and draws the seasons' levels.");
  app.require_subcommand(1);

  std::vector<std::string> checkPaths;
  CLI::App* checkCommand = app.add_subcommand("check", "Reports every fault of the seasons' levels");
  checkCommand->add_option("seasons", checkPaths, "seasonN.json files")->required();

  SolveRequest request;
  CLI::App* solveCommand =
      app.add_subcommand("solve", "Searches for solutions and writes them into the season's source");
  solveCommand->add_option("season", request.path, "A seasonN.json file")->required();
  solveCommand->add_option("--level", request.levels, "Levels by their place in the season, from 1");
  solveCommand->add_option("--seconds", request.seconds, "Time for each level")->capture_default_str();
  solveCommand->add_option("--threads", request.threads)->capture_default_str();
  solveCommand->add_option("--shots", request.maxShots, "The most kicks in a solution")
      ->capture_default_str();
  solveCommand->add_option("--branching", request.branching, "Positions tried after each kick")
      ->capture_default_str();
  solveCommand->add_flag("--force", request.force, "Search again where the recorded solution works");
  solveCommand->add_option("--slack", request.slack, "Give a solved level this many turns beyond its kicks");

  std::string sheetPath;
  std::string sheetOutput;
  CLI::App* sheetCommand = app.add_subcommand("sheet", "Draws a season's layouts on one page");
  sheetCommand->add_option("season", sheetPath, "A seasonN.json file")->required();
  sheetCommand->add_option("-o,--output", sheetOutput, "A .png or .svg file")->required();

  CLI11_PARSE(app, argc, argv);
  if (*checkCommand) return check(checkPaths);
  if (*solveCommand) return solveSeason(request);
  return sheet(sheetPath, sheetOutput);
} catch (const std::exception& error) {
  std::fprintf(stderr, "kavo-levels: %s\n", error.what());
  return 1;
}

// kavo-levels: for level authors. Checks seasons, searches levels for a win with every star and draws a
// season's layouts on one page.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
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

// Reads in binary mode, so line endings arrive as they are in the file. A file that cannot be
// opened throws, and main turns that into a message and exit code 1.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole file. The flush comes before the test because a full disk may show only once
// the buffered bytes go out; a failed open is caught by the same test, since the stream then stays
// in its failed state.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

/// seasonN.json holds season N.
int seasonKey(const std::string& path) {
  std::smatch match;
  // The pattern is tied to the end of the path but not to its start, so folders in front do no
  // harm: "levels/season12.json" gives 12. A name without digits throws.
  if (!std::regex_search(path, match, std::regex(R"(season(\d+)\.json$)"))) {
    throw std::runtime_error(path + " is not named seasonN.json");
  }
  // A number too large for an int makes stoi throw, which main reports like the other errors.
  return std::stoi(match[1]);
}

// Prints the faults of all the seasons before it returns, and gives 1 if there was at least one,
// so that a script can stop on it. A file that cannot be read throws and ends the run at that
// point.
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

// The initial values here are also the defaults of the command line, because main binds its
// options straight to these fields.
struct SolveRequest {
  std::string path;
  std::vector<int> levels;  // in the season, from 1; none for every level that has no working solution
  double seconds = 60;
  // Half of the hardware threads, 8 of 16 for example. hardware_concurrency may return 0 when the
  // count is unknown, hence the floor of 1.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 2));
  int maxShots = 6;
  int branching = 4;
  bool force = false;
  int slack = -1;      // turns beyond the solution's kicks; the level's own turns when negative
  bool plain = false;  // no spin, as in the first season
};

// Goes through the season in order and stores each solution it finds in the level and in the file.
// Returns 1 if a level had a faulty layout or no solution was found for it.
int solveSeason(const SolveRequest& request) {
  const int key = seasonKey(request.path);
  Season season = readSeason(readFile(request.path));
  int failed = 0;
  for (size_t i = 0; i < season.levels.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    Level& level = season.levels[i];
    const bool asked = std::ranges::count(request.levels, index) > 0;
    if (!request.levels.empty() && !asked) continue;
    // A level with a faulty layout is not searched; its first fault is printed and it counts as
    // failed, while the rest of the season goes on.
    if (const auto faults = layoutFaults(level); !faults.empty()) {
      std::cout << "level " << levelNumber(key, static_cast<int>(i)) << ": " << faults.front() << '\n';
      ++failed;
      continue;
    }
    // Without --force, a level whose recorded solution works is left alone, unless --level names
    // it: naming a level is enough to have it searched again.
    if (!request.force && !asked && solutionFaults(level, key).empty()) continue;

    const auto start = std::chrono::steady_clock::now();
    // Progress goes to the error stream, so standard output holds just the results. Season 1 is
    // searched without spin whether or not --plain is given.
    const auto found = solve(level, {.season = key,
                                     .maxShots = request.maxShots,
                                     .seconds = request.seconds,
                                     .threads = request.threads,
                                     .branching = request.branching,
                                     .spin = key > 1 && !request.plain,
                                     .log = [](const std::string& line) { std::cerr << line << '\n'; }});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "level " << levelNumber(key, static_cast<int>(i)) << ": ";
    if (!found) {
      std::cout << "no solution found in " << seconds << " s\n";
      ++failed;
      continue;
    }
    level.solution = *found;
    // Three kicks with a slack of 2 give 5 turns. The search itself ran with the old number of
    // turns, which also limits how many kicks it may use.
    if (request.slack >= 0) level.turns = static_cast<int>(found->size()) + request.slack;
    // Runs once the new solution and turns are in place, so it judges the level as it is about to
    // be written.
    const auto faults = solutionFaults(level, key);
    std::cout << found->size() << " kicks in " << seconds << " s"
              << (faults.empty() ? "" : ", but " + faults.front()) << '\n';
    // Written after each solved level rather than once at the end, so an interrupted run keeps
    // what it has found so far.
    writeFile(request.path, writeSeason(season));
  }
  return failed == 0 ? 0 : 1;
}

/// The least margin of each level's kicks, and over the season the least and the median of those.
int margins(const std::vector<std::string>& paths, int threads) {
  for (const std::string& path : paths) {
    const int key = seasonKey(path);
    const Season season = readSeason(readFile(path));
    // One slot for each level, made before the threads start. Each worker writes to the slot of
    // the level it took, so the vector needs no lock.
    std::vector<std::vector<Margin>> found(season.levels.size());
    std::atomic<size_t> next = 0;
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&] {
        // The atomic counter hands each index to one worker, and a worker that finishes early
        // simply takes the next level.
        for (size_t i = next++; i < season.levels.size(); i = next++) found[i] = marginsOf(season.levels[i]);
      });
    }
    for (auto& worker : workers) worker.join();

    std::vector<int> aims;
    std::vector<int> powers;
    for (size_t i = 0; i < season.levels.size(); ++i) {
      // Starts high so that the first margin replaces it. Aim margins are counted in hundredths of
      // a degree and divided by 100 for print: 35 shows as 0.35.
      int aim = 1 << 30;
      int power = 1 << 30;
      for (const Margin& margin : found[i]) {
        aim = std::min({aim, margin.aimBelow, margin.aimAbove});
        power = std::min({power, margin.powerBelow, margin.powerAbove});
        // A kick counts with its weaker side: 40 below and 25 above enter the season's list as 25.
        aims.push_back(std::min(margin.aimBelow, margin.aimAbove));
        powers.push_back(std::min(margin.powerBelow, margin.powerAbove));
      }
      // A level without kicks has no least margin, and the start value must not be printed as one.
      if (found[i].empty()) continue;
      std::printf("level %d: %zu kicks, the least margin %.2f degree and %d power\n",
                  levelNumber(key, static_cast<int>(i)), found[i].size(), aim / 100.0, power);
    }
    // Sorting puts the least margin first and the median in the middle. With an even count the
    // upper of the two middle values is taken: of 4 kicks, the third.
    std::ranges::sort(aims);
    std::ranges::sort(powers);
    // Without a single kick in the season, front() and the median below would read from empty
    // vectors.
    if (aims.empty()) continue;
    std::printf(
        "season %d: %zu kicks; aim margin least %.2f, median %.2f degree; power margin least %d, median %d\n",
        key, aims.size(), aims.front() / 100.0, aims[aims.size() / 2] / 100.0, powers.front(),
        powers[powers.size() / 2]);
  }
  return 0;
}

// An .svg output is written directly; another name goes through rsvg-convert, which has to be
// installed, and its exit status decides the result.
int sheet(const std::string& path, const std::string& output) {
  const std::string svg = seasonSheet(readSeason(readFile(path)), seasonKey(path));
  if (output.ends_with(".svg")) {
    writeFile(output, svg);
    return 0;
  }
  // The ending is added to the full name, so "page.png" passes through "page.png.svg" next to it.
  // That file is removed whether or not the conversion worked.
  const std::string temporary = output + ".svg";
  writeFile(temporary, svg);
  const std::string command = "rsvg-convert -o '" + output + "' '" + temporary + "'";
  const int status = std::system(command.c_str());
  std::remove(temporary.c_str());
  return status == 0 ? 0 : 1;
}

}  // namespace

// The try block spans the whole function, so an exception from reading, parsing or writing a
// season ends here as one line on the error stream and exit code 1.
int main(int argc, char** argv) try {
  CLI::App app("Checks, solves and draws the seasons' levels.");
  // Exactly one subcommand has to be given, which is why the last line of the body can run sheet
  // without asking.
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
  solveCommand->add_flag("--plain", request.plain,
                         "Strike the centre only: shows whether a level needs spin");
  solveCommand->add_option("--slack", request.slack, "Give a solved level this many turns beyond its kicks");

  std::string sheetPath;
  std::string sheetOutput;
  CLI::App* sheetCommand = app.add_subcommand("sheet", "Draws a season's layouts on one page");
  sheetCommand->add_option("season", sheetPath, "A seasonN.json file")->required();
  sheetCommand->add_option("-o,--output", sheetOutput, "A .png or .svg file")->required();

  std::vector<std::string> marginPaths;
  int marginThreads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 2));
  CLI::App* marginsCommand = app.add_subcommand("margins", "Measures how far each recorded kick may stray");
  marginsCommand->add_option("seasons", marginPaths, "seasonN.json files")->required();
  marginsCommand->add_option("--threads", marginThreads)->capture_default_str();

  std::vector<std::string> formatPaths;
  CLI::App* formatCommand = app.add_subcommand("format", "Rewrites seasons in the layout that solve writes");
  formatCommand->add_option("seasons", formatPaths, "seasonN.json files")->required();

  // This macro returns from main by itself on a wrong command line and also for --help, so the
  // code after it sees complete options.
  CLI11_PARSE(app, argc, argv);
  if (*formatCommand) {
    // The season is read and parsed in full before writeFile opens the file, so a source that
    // fails to parse is left as it was.
    for (const std::string& path : formatPaths) writeFile(path, writeSeason(readSeason(readFile(path))));
    return 0;
  }
  if (*marginsCommand) return margins(marginPaths, marginThreads);
  if (*checkCommand) return check(checkPaths);
  if (*solveCommand) return solveSeason(request);
  return sheet(sheetPath, sheetOutput);
} catch (const std::exception& error) {
  std::fprintf(stderr, "kavo-levels: %s\n", error.what());
  return 1;
}

/*
 * Runs this program again and again as separate processes, one that plays and saves and then one
 * that starts on the same data, and compares what the two printed. runGame starts a process, ends
 * it if need be and collects its lines; a Ledger gathers the stars that were reported saved and
 * judges the start that follows. The kill trial keeps one player's data over many rounds, while
 * the step trial takes a fresh directory for each fault. Threads add to one shared Tally, and each
 * trial returns its count of faults, 0 for none.
 */
#include "play/saves/Trial.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/files/AtomicFile.h"
#include "engine/files/SetAside.h"
#include "support/paths/Paths.h"

namespace trial {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A process that hangs is as bad as one that crashes.
constexpr double kLongestRun = 120;  // s
/// Between two starts, as between a kill and the player's next look at the game.
constexpr double kHourLater = 3600;  // s

// The defaults describe a process that could not be started: not killed, and with a status that is
// no success.
struct Ended {
  bool killed = false;  // by the trial, or by its own fault at a step
  int status = -1;      // the exit status when it exited
  std::vector<std::string> lines;
};

/// Runs the program with those arguments, and kills it after so many seconds unless it has ended; a negative
/// time lets it end by itself.
Ended runGame(const std::string& program, const std::vector<std::string>& arguments, double killAfter) {
  std::array<int, 2> out{};
  // Close-on-exec keeps both ends out of the games that other threads start; one holding the write
  // end would delay the end of output here. The copy that becomes the child's stdout does stay
  // open.
  if (::pipe2(out.data(), O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // These pointers lead into the strings of words, so words must be complete by now and outlive
  // the spawn. The list ends with a null, as posix_spawn requires.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  // The parent gives up its own write end as well, or the read below would never come to the end
  // of the output.
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return {};
  }

  const auto start = Clock::now();
  // A run left to end by itself still has a limit. If it is killed there its status stays -1,
  // which faultIn takes for a start that failed.
  const double deadline = killAfter >= 0 ? killAfter : kLongestRun;
  std::string text;
  bool sentKill = false;
  for (;;) {
    const double left = deadline - std::chrono::duration<double>(Clock::now() - start).count();
    // The kill is sent once and the loop reads on, so lines already in the pipe are kept.
    if (left <= 0 && !sentKill) {
      ::kill(pid, SIGKILL);
      sentKill = true;
    }
    pollfd wait{out[0], POLLIN, 0};
    // Poll counts in milliseconds: 0.25 s left waits 250. Less than one would round down to 0 and
    // spin, hence the minimum of 1. After a timeout the time left is worked out anew.
    const int ready = ::poll(&wait, 1, sentKill ? 1000 : std::max(1, static_cast<int>(left * 1000)));
    if (ready <= 0) continue;
    char chunk[4096];
    const ssize_t got = ::read(out[0], chunk, sizeof chunk);
    if (got <= 0) break;
    text.append(chunk, got);
  }
  ::close(out[0]);
  // Waiting yields the exit status and also clears the ended child from the process table.
  int status = 0;
  ::waitpid(pid, &status, 0);

  Ended ended;
  ended.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) ended.lines.push_back(line);
  return ended;
}

/// Drafts of replacements that a kill cut short.
int draftsIn(const fs::path& data) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(data))
    count += engine::files::isDraft(entry.path().filename().string());
  return count;
}

using Stars = std::array<int, 3>;

/// What was said to be saved, and what a start found.
class Ledger {
 public:
  // Keeps the best of each goal, as a replay may win fewer stars: 1 0 1 followed by 0 1 0 for the
  // same level leaves 1 1 1. Each saved line counts as a win, replays included.
  void takeSaved(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      std::istringstream words(line);
      std::string kind;
      int level = 0;
      Stars stars{};
      // A kill can cut the last line short; one without all its numbers is skipped.
      if (!(words >> kind >> level >> stars[0] >> stars[1] >> stars[2]) || kind != "saved") continue;
      Stars& kept = saved_[level];
      for (size_t goal = 0; goal < stars.size(); ++goal) kept[goal] = std::max(kept[goal], stars[goal]);
      ++wins_;
    }
  }

  /// Empty when the start found all that was saved and nothing amiss; else what was wrong.
  std::string faultIn(const Ended& start, const fs::path& data) const {
    if (start.status != 0) return "the start did not reach the map";
    std::map<int, Stars> found;
    int player = -1;
    for (const std::string& line : start.lines) {
      std::istringstream words(line);
      std::string kind;
      words >> kind;
      if (kind == "player") words >> player;
      int level = 0;
      Stars stars{};
      if (kind == "level" && words >> level >> stars[0] >> stars[1] >> stars[2]) found[level] = stars;
    }
    std::ostringstream fault;
    int onLevels = 0;
    for (const auto& [level, stars] : found) onLevels += std::accumulate(stars.begin(), stars.end(), 0);
    for (const auto& [level, stars] : saved_) {
      // A level the start did not report counts as holding no stars. Finding more than was
      // reported is no fault, since the kill may fall between a save and the line that tells of
      // it.
      const Stars there = found.contains(level) ? found.at(level) : Stars{};
      for (size_t goal = 0; goal < stars.size(); ++goal) {
        if (there[goal] < stars[goal]) fault << "level " << level << " lost star " << goal + 1 << "; ";
      }
    }
    // Levels with 1 1 1 and 1 0 1 call for a player's count of 5. Without a player line the count
    // stays -1, which no sum can match.
    if (player != onLevels)
      fault << "the player counts " << player << " stars, the levels hold " << onLevels << "; ";
    // Drafts are a fault only here: those found before the start are merely tallied, and the start
    // has to clear them away.
    if (const int drafts = draftsIn(data); drafts > 0)
      fault << drafts << " drafts were left after the start; ";
    for (const auto& entry : fs::directory_iterator(data)) {
      if (entry.path().filename().string().find(engine::files::kDamagedSuffix) != std::string::npos)
        fault << entry.path().filename().string() << " was set aside; ";
    }
    return fault.str();
  }

  int wins() const { return wins_; }
  int stars() const {
    int count = 0;
    for (const auto& [level, stars] : saved_) count += std::accumulate(stars.begin(), stars.end(), 0);
    return count;
  }

 private:
  std::map<int, Stars> saved_;
  int wins_ = 0;
};

std::vector<std::string> checkArguments(const fs::path& data, double clock) {
  return {"check", "--data", data.string(), "--clock", std::to_string(clock)};
}

std::mutex printing;

// Chains and workers call this at the same time. The flush shows a fault when it is found, not at
// the end of a long trial.
void report(const std::string& line) {
  const std::lock_guard lock(printing);
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Atomic because all threads add to it; the totals are printed only after the threads have been
// joined.
struct Tally {
  std::atomic<int> faults{0};
  std::atomic<int> killedMidRun{0};
  std::atomic<int> wins{0};
  std::atomic<int> stars{0};
  std::atomic<int> drafts{0};
  std::atomic<int> players{0};
};

/// Once every level it plays has every star, a play only wins again what is kept: the chain goes on with a
/// new player, on a new data directory, so that kills keep coming while stars are won.
void runKillChain(const std::string& program, const KillTrial& trial, int chain, int rounds, Tally& tally) {
  std::optional<support::TempDir> data;
  Ledger ledger;
  // Each chain draws from its own sequence, so the timing of the threads does not change its
  // draws: seed 7 gives chain 2 the seed 7002.
  std::mt19937_64 random(trial.seed * 1000 + chain);
  std::uniform_real_distribution<double> moment(0, trial.latestKill);
  for (int round = 0; round < rounds; ++round) {
    if (!data) data.emplace();
    // The clock only moves forward: round 0 plays at 0 and checks at 3600, round 1 plays at 7200
    // and checks at 10800.
    const double clock = round * 2 * kHourLater;
    const double killAfter = moment(random);
    const Ended played = runGame(program,
                                 {"play", "--data", data->path(), "--clock", std::to_string(clock), "--seed",
                                  std::to_string(random())},
                                 killAfter);
    tally.killedMidRun += played.killed;
    // The play is meant to go on until the kill, so any other ending is a fault, a failed launch
    // included.
    if (!played.killed) {
      ++tally.faults;
      report("chain " + std::to_string(chain) + " round " + std::to_string(round) +
             ": the play ended by itself");
    }
    ledger.takeSaved(played.lines);
    // Counted before the next start, which is expected to remove them.
    tally.drafts += draftsIn(data->path());
    const Ended start = runGame(program, checkArguments(data->path(), clock + kHourLater), -1);
    if (const std::string fault = ledger.faultIn(start, data->path()); !fault.empty()) {
      ++tally.faults;
      char moment[32];
      std::snprintf(moment, sizeof moment, "%.3f", killAfter);
      report("chain " + std::to_string(chain) + " round " + std::to_string(round) + " killed at " + moment +
             " s: " + fault);
    }
    // The ledger and the directory go together: the old ledger would report the new player as
    // having lost every star.
    if (std::find(start.lines.begin(), start.lines.end(), "complete") != start.lines.end()) {
      tally.wins += ledger.wins();
      tally.stars += ledger.stars();
      ++tally.players;
      ledger = {};
      data.reset();
    }
  }
  // Adds the player still under way when the rounds run out. If the last round completed one, the
  // ledger is empty and there is no directory, so nothing is counted twice.
  tally.wins += ledger.wins();
  tally.stars += ledger.stars();
  tally.players += data.has_value();
}

// Must give the same words that faultNamed reads, since they travel to the child on its command
// line.
std::string faultName(Fault fault) {
  switch (fault) {
    case Fault::KillAt:
      return "kill-at";
    case Fault::FailAt:
      return "fail-at";
    case Fault::FailFrom:
      return "fail-from";
    case Fault::None:
      break;
  }
  return "none";
}

// Step 0 stands for the plain play without a fault. The rest of the arguments stay the same, so
// that a step's number can be carried over from the plain play's count.
std::vector<std::string> playArguments(const fs::path& data, const StepTrial& trial, long step) {
  std::vector<std::string> arguments{"play", "--data", data.string(), "--wins", std::to_string(trial.wins)};
  if (step > 0)
    arguments.insert(arguments.end(), {"--fault", faultName(trial.fault), "--step", std::to_string(step)});
  return arguments;
}

/// The file steps of the plain play, from its own count.
long stepsOfPlainPlay(const std::string& program, const StepTrial& trial) {
  const support::TempDir data;
  const Ended plain = runGame(program, playArguments(data.path(), trial, 0), -1);
  for (const std::string& line : plain.lines) {
    // From "steps 42" this takes 42. A play that ends before printing the line leaves 0, which
    // runStepTrial reports as unfinished.
    if (line.starts_with("steps ")) return std::stol(line.substr(6));
  }
  return 0;
}

void tryStep(const std::string& program, const StepTrial& trial, long step, Tally& tally) {
  const support::TempDir data;
  const Ended played = runGame(program, playArguments(data.path(), trial, step), -1);
  tally.drafts += draftsIn(data.path());
  // A kill-at run has to die by SIGKILL, whereas a failing disk must not stop the game: that play
  // has to exit with 0.
  const bool expected = trial.fault == Fault::KillAt ? played.killed : played.status == 0;
  std::string fault =
      expected ? "" : "the play " + std::string(played.killed ? "was killed" : "failed") + "; ";
  Ledger ledger;
  ledger.takeSaved(played.lines);
  // This start is given no fault, so it shows what a working disk makes of the files left behind.
  fault += ledger.faultIn(runGame(program, checkArguments(data.path(), kHourLater), -1), data.path());
  tally.wins += ledger.wins();
  tally.stars += ledger.stars();
  tally.killedMidRun += played.killed;
  if (!fault.empty()) {
    ++tally.faults;
    report(faultName(trial.fault) + " step " + std::to_string(step) + ": " + fault);
  }
}

}  // namespace

int runKillTrial(const std::string& program, const KillTrial& trial) {
  Tally tally;
  std::vector<std::thread> chains;
  for (int chain = 0; chain < trial.chains; ++chain) {
    // The remainder goes to the first chains: 10 rounds on 4 chains make 3, 3, 2 and 2.
    const int rounds = trial.rounds / trial.chains + (chain < trial.rounds % trial.chains);
    // The chain's number and rounds are copied, as they change with the loop. The rest may be held
    // by reference because the threads are joined before this function returns.
    chains.emplace_back([&, chain, rounds] { runKillChain(program, trial, chain, rounds, tally); });
  }
  for (std::thread& chain : chains) chain.join();
  std::printf(
      "%d kills (%d mid-run) of %d players on %d data directories side by side, seed %llu: %d wins saved, "
      "%d stars kept, %d drafts left by kills, %d faults\n",
      trial.rounds, tally.killedMidRun.load(), tally.players.load(), trial.chains,
      static_cast<unsigned long long>(trial.seed), tally.wins.load(), tally.stars.load(), tally.drafts.load(),
      tally.faults.load());
  return tally.faults;
}

int runStepTrial(const std::string& program, const StepTrial& trial) {
  const long steps = stepsOfPlainPlay(program, trial);
  if (steps == 0) {
    std::printf("the plain play did not finish\n");
    return 1;
  }
  std::vector<long> chosen(steps);
  std::iota(chosen.begin(), chosen.end(), 1);
  // A sample of 0, or one as large as the number of steps, tries them all. The same seed draws the
  // same steps from the same count.
  if (trial.sample > 0 && trial.sample < steps) {
    std::vector<long> drawn;
    std::sample(chosen.begin(), chosen.end(), std::back_inserter(drawn), trial.sample,
                std::mt19937_64(trial.seed));
    chosen = std::move(drawn);
  }

  Tally tally;
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  workers.reserve(static_cast<size_t>(trial.jobs));
  for (int job = 0; job < trial.jobs; ++job) {
    workers.emplace_back([&] {
      // Taking the index and moving on is one atomic act, so no step is tried twice, and each
      // worker stops at its first index past the end.
      for (size_t index = next++; index < chosen.size(); index = next++)
        tryStep(program, trial, chosen[index], tally);
    });
  }
  for (std::thread& worker : workers) worker.join();
  std::printf(
      "%s at %zu of the %ld file steps of %d wins: %d wins saved, %d stars kept, %d drafts left by kills, "
      "%d faults\n",
      faultName(trial.fault).c_str(), chosen.size(), steps, trial.wins, tally.wins.load(), tally.stars.load(),
      tally.drafts.load(), tally.faults.load());
  return tally.faults;
}

}  // namespace trial

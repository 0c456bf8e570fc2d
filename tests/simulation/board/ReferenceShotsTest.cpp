/*
 * Replays recorded shots from start to rest and compares the final boards, then does the same
 * through the kavo-shot program. A shot line gives the layout before and the kick, outcomeOf plays
 * it on a new table, and the resulting code is decoded for comparison. The same shots run on two
 * threads at once to show that tables share no state that alters play. The program is run through
 * the shell with files for input and output, so its exit status and messages are tested as a user
 * meets them.
 */
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "shot/ShotLine.h"
#include "simulation/Tables.h"
#include "support/paths/Paths.h"

namespace kavo {
namespace {

using testing::HasSubstr;

struct ReferenceShot {
  int line;
  ShotLine shot;
  BoardState after;
};

std::vector<ReferenceShot> referenceShots() {
  std::vector<ReferenceShot> shots;
  std::ifstream file(support::sourcePath("tests/simulation/data/reference-shots.txt"));
  // Counts comment lines too, so that a failure names the line as an editor shows it.
  int number = 1;
  for (std::string line; std::getline(file, line); ++number) {
    if (line.starts_with('#')) continue;
    std::istringstream fields(line);
    const ShotLine shot = readShotLine(fields);
    // Reusing line is fine here, since the stream holds its own copy of the text. What is left
    // after the shot is the expected board.
    fields >> line;
    shots.push_back({number, shot, decodeBoardState(line).value()});
  }
  return shots;
}

BoardStateCode outcomeOf(const ShotLine& shot) {
  BareTable table;
  table.board().updateBoardState(shot.before);
  table.play(shot.kick);
  return table.board().boardState();
}

TEST(ReferenceShots, EndAsRecorded) {
  const std::vector<ReferenceShot> shots = referenceShots();
  // A data file that cannot be opened gives an empty list, and the loop below would then pass
  // without playing anything.
  ASSERT_GT(shots.size(), 70u);
  for (const ReferenceShot& reference : shots) {
    SCOPED_TRACE(testing::Message() << "line " << reference.line);
    BoardState after = decodeBoardState(outcomeOf(reference.shot)).value();
    EXPECT_EQ(after.pots, reference.after.pots);
    EXPECT_EQ(after.trace, reference.after.trace);
    EXPECT_EQ(after.firstPoint, reference.after.firstPoint);
    // Must come before the loop, where operator[] would add a missing ball at the origin.
    EXPECT_EQ(after.positions.size(), reference.after.positions.size());
    for (const auto& [ball, place] : reference.after.positions) {
      // Places may differ by up to a millimetre, but pots and contacts above must agree exactly.
      EXPECT_LT(vec_abs(after.positions[ball] - place), 1e-3) << "ball " << ball;
    }
  }
}

TEST(BoardThreads, TablesOnDifferentThreadsDoNotDisturbEachOther) {
  std::vector<ReferenceShot> shots = referenceShots();
  shots.resize(10);
  const auto playAll = [&](std::vector<BoardStateCode>& outcomes) {
    for (const ReferenceShot& reference : shots) outcomes.push_back(outcomeOf(reference.shot));
  };
  std::vector<BoardStateCode> here;
  std::vector<BoardStateCode> there;
  // Each thread fills its own list and only reads the shots. The join must come before the
  // comparison, as it is what makes the other list ready to read.
  std::thread other([&] { playAll(there); });
  playAll(here);
  other.join();
  EXPECT_EQ(here, there);
}

struct ToolRun {
  int status;
  std::string output;
  std::string errors;
};

// The folder lives until the function returns, which is after both result files have been read
// into strings.
ToolRun runShotTool(const std::string& input) {
  const support::TempDir folder;
  // The temporary stream closes at the end of this statement, so the input is fully written before
  // the program starts.
  std::ofstream(folder / "in") << input;
  const std::string command =
      "cd '" + folder.path() + "' && '" + support::buildPath("bin/kavo-shot") + "' <in >out 2>err";
  const int status = std::system(command.c_str());
  const auto contents = [&](const char* name) {
    return (std::ostringstream() << std::ifstream(folder / name).rdbuf()).str();
  };
  // std::system returns a wait status, from which the exit code has to be extracted.
  return {WEXITSTATUS(status), contents("out"), contents("err")};
}

TEST(ShotTool, PlaysEachLineOnAFreshBoard) {
  BareTable table;
  // The code must be taken before the shot below changes the board. The numbers after it are
  // power, spin x, spin y, elevation and rotation.
  const std::string line = table.board().boardState() + " 90 120 80 3000 50\n";
  const int steps = table.play({.power = 90, .spinX = 120, .spinY = 80, .elevation = 3000, .rotation = 50});
  const std::string answer = std::to_string(steps) + " " + table.board().boardState() + "\n";

  // The blank line and the comment get no answer. The second answer equals the first only if the
  // board was set up anew in between.
  const ToolRun run = runShotTool(line + "\n# the same again\n" + line);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, answer + answer);
  EXPECT_EQ(run.errors, "");
}

TEST(ShotTool, SaysWhatIsWrongWithALine) {
  const std::string code = layout({{0, {}}});
  const std::pair<std::string, const char*> cases[] = {
      {"AAAA 50 100 100 0 0", "not a board-state code"},
      {layout({{1, {}}}) + " 50 100 100 0 0", "cue ball is not on the table"},
      {code + " 50 100 100 0", "rotation is missing"},
      {code + " 101 100 100 0 0", "power must be"},
      {code + " 50 1x 100 0 0", "spin x must be"},
      {code + " 50 100 100 0 0 0", "more than six"},
  };
  for (const auto& [line, message] : cases) {
    const ToolRun run = runShotTool("\n" + line);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_THAT(run.errors, testing::AllOf(HasSubstr("line 2"), HasSubstr(message)));
  }
}

}  // namespace
}  // namespace kavo

// kavo-shot: plays shots without a window, for level authors and for comparing builds.
#include <iostream>
#include <sstream>

#include "shot/BareTable.h"
#include "shot/ShotLine.h"

namespace {

constexpr char kUsage[] = R"(Usage: kavo-shot < SHOTS

Each line of input is played on a fresh default board:
  <board-state code> <power> <spin x> <spin y> <elevation> <rotation>
and answered with
  <steps> <board-state code after>

  power       0 to 100
  spin x, y   0 to 200; 100 100 is the centre of the ball
  elevation   hundredths of a degree, 0 to 9000
  rotation    hundredths of a degree; 0 is towards the rack, 9000 towards +x

Empty lines and lines that start with # are skipped. A bad line is reported and makes the exit status 1.
)";

void playLine(const std::string& line) {
  std::istringstream fields(line);
  const kavo::ShotLine shot = kavo::readShotLine(fields);
  // Succeeds only when a seventh word follows the rotation; trailing blanks, or the \r of a
  // Windows line ending, are skipped and accepted.
  if (std::string extra; fields >> extra) throw std::invalid_argument("there are more than six fields");

  kavo::BareTable table;
  table.board().updateBoardState(shot.before);
  const int steps = table.play(shot.kick);
  std::cout << steps << ' ' << table.board().boardState() << '\n';
}

}  // namespace

// Exits with 0 after help or when no line was bad, 1 after a bad line or failed output, 2 for any
// other first argument.
int main(int argc, char** argv) {
  if (argc > 1) {
    const bool askedForHelp = std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h";
    (askedForHelp ? std::cout : std::cerr) << kUsage;
    return askedForHelp ? 0 : 2;
  }

  bool allGood = true;
  int number = 0;
  for (std::string line; std::getline(std::cin, line);) {
    // Counts skipped lines too, so that the number in an error is the line's place in the input.
    ++number;
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    try {
      playLine(line);
    } catch (const std::invalid_argument& error) {
      std::cerr << "kavo-shot: line " << number << ": " << error.what() << '\n';
      allGood = false;
    }
  }
  // Flushing brings out a write error, such as a full disk, that buffered output could still hide;
  // after a bad line the status is 1 anyway.
  return allGood && std::cout.flush() ? 0 : 1;
}

/*
 * Reads the board first, then runs one checked number reader over a table of the kick's fields,
 * throwing at the first field that does not fit.
 */
#include "shot/ShotLine.h"

#include <charconv>
#include <istream>
#include <stdexcept>

#include "framework/core/Format.h"

namespace kavo {
namespace {

struct Field {
  const char* name;
  int Kick::*value;
  int least;
  int most;
};

// Follows the order of the words on the line, with both limits allowed: rotation -9000 and 27000
// both pass.
constexpr Field kFields[] = {
    {"power", &Kick::power, 0, 100},
    {"spin x", &Kick::spinX, 0, 200},
    {"spin y", &Kick::spinY, 0, 200},
    {"elevation", &Kick::elevation, 0, 9000},
    {"rotation", &Kick::rotation, -36000, 36000},
};

int readNumber(std::istream& fields, const Field& field) {
  std::string word;
  if (!(fields >> word)) throw std::invalid_argument(tarvo::formatText("the %s is missing", field.name));
  int number = 0;
  const char* end = word.data() + word.size();
  const auto parsed = std::from_chars(word.data(), end, number);
  // from_chars stops at the first character it cannot use, so "50x" gives 50 and only the test
  // against end rejects it.
  if (parsed.ec != std::errc() || parsed.ptr != end || number < field.least || number > field.most) {
    throw std::invalid_argument(tarvo::formatText("the %s must be a whole number from %d to %d, not \"%s\"",
                                                  field.name, field.least, field.most, word));
  }
  return number;
}

}  // namespace

ShotLine readShotLine(std::istream& fields) {
  ShotLine shot;
  fields >> shot.before;
  const std::optional<BoardState> state = decodeBoardState(shot.before);
  if (!state) throw std::invalid_argument("the first field is not a board-state code");
  // A board can decode without the cue ball, but BareTable::strike looks that ball up.
  if (!state->positions.contains(kCueBall)) throw std::invalid_argument("the cue ball is not on the table");
  for (const Field& field : kFields) shot.kick.*field.value = readNumber(fields, field);
  return shot;
}

}  // namespace kavo

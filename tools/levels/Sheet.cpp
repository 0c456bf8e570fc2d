/*
 * Turns a season into one SVG page by appending text, with a grid of cells that each show one
 * level. For each cell the level's setup is built once and played twice: one LevelPlay gives the
 * board's scale for the goal marks, the other replays the recorded kicks to learn where the cue
 * ball lies before each. Frame maps table metres to page pixels for everything drawn on the table.
 * What is appended later covers what came before, so the order is wood, cloth, pockets, goal
 * marks, kicks, balls and captions.
 */
#include "levels/Sheet.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "levels/LevelCheck.h"
#include "simulation/rules/RuleModel.h"

namespace kavo::levels {
namespace {

// Half the bed in metres, with the origin at the table's centre: x runs across the table and y
// along it. At kScale the bed takes about 512 by 256 pixels, which leaves room in a cell for the
// wood, the title and two lines of text; a larger scale needs larger cells.
constexpr double kHalfWidth = 0.5334;
constexpr double kHalfLength = 1.0668;
constexpr double kRadius = 0.035;
constexpr double kScale = 240;  // pixels a metre
constexpr int kColumns = 3;
constexpr int kCellWidth = 560;
constexpr int kCellHeight = 372;
constexpr int kMargin = 24;

// Indexed by ball number, with the cue ball at 0. Balls above 8 reuse the colour of the number 8
// lower, so 9 takes the yellow of 1.
const char* const kColours[] = {"#f4f1e8", "#f2c21b", "#1f4fb8", "#d0281e", "#5b2a86",
                                "#ef7d1a", "#1c7a3c", "#7a1f1f", "#111111"};

/// Corner pockets, then the sides, by number from 1: x > 0 first, each row by rising y.
constexpr double kPocketX[] = {kHalfWidth, kHalfWidth, kHalfWidth, -kHalfWidth, -kHalfWidth, -kHalfWidth};
constexpr double kPocketY[] = {-kHalfLength, 0, kHalfLength, -kHalfLength, 0, kHalfLength};

// The result holds at most 511 characters and the rest is cut off, so a call makes one or two
// short elements. The values must fit the pattern's conversions as in printf; a std::string has to
// be passed as c_str().
std::string format(const char* pattern, auto... values) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, values...);
  return text;
}

// Goes over the input one character at a time, so the ampersands it adds are not escaped again.
// Quotes stay as they are, since the results are placed between tags and not in attributes.
std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

/// Where a table point lands in the cell: the long side runs left to right, x down the page.
struct Frame {
  // The page position of the bed's corner where x and y are both at their lowest, without the wood
  // around it.
  double left;
  double top;

  // The two axes swap here: y gives the horizontal place and x the vertical one. The table's
  // centre lands about 256 pixels right of left and 128 below top.
  double px(RealVector r) const { return left + (r.y + kHalfLength) * kScale; }
  double py(RealVector r) const { return top + (r.x + kHalfWidth) * kScale; }
};

// Balls 1 to 8 are plain discs; above 8 the disc is white with a coloured band across it. The cue
// ball gets no number. The number has to lie between 0 and 16, as kColours has nine entries.
std::string ball(const Frame& frame, int number, RealVector at) {
  const double x = frame.px(at);
  const double y = frame.py(at);
  const double r = kRadius * kScale;
  const char* colour = kColours[number > 8 ? number - 8 : number];
  std::string svg =
      format(R"(<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="#000" stroke-width=".8"/>)", x, y, r,
             number > 8 ? kColours[0] : colour);
  if (number > 8) {
    svg += format(R"(<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>)", x - r * 0.92,
                  y - r * 0.5, r * 1.84, r, colour);
  }
  if (number > 0) {
    svg += format(R"(<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff"/>)", x, y, r * 0.5);
    // An SVG text stands on its y, so the 2.5 pixels push the digits down to the middle of the
    // ball.
    svg += format(R"(<text x="%.1f" y="%.1f" font-size="7" text-anchor="middle" fill="#000">%d</text>)", x,
                  y + 2.5, number);
  }
  return svg;
}

// Which parameter names the ball depends on the rule: mostly the first, but the second for
// PotAndStopInArea, whose first is the area. A 0 reads as "any". A rule without a case of its own
// still shows up by its number.
std::string goalLabel(const RuleModel& goal) {
  const int p0 = goal.intParam(0);
  const auto ballText = [](int ball) { return ball == 0 ? std::string("any") : std::to_string(ball); };
  switch (goal.getId()) {
    case RuleType::PotIntoPocket:
      return "ball " + ballText(p0) + " in pocket " +
             (goal.intParam(1) ? std::to_string(goal.intParam(1)) : "any");
    case RuleType::PotPastStar:
      return "ball " + ballText(p0) + " over the star";
    case RuleType::PotAfterCueCushion:
      return "cue ball off a cushion first";
    case RuleType::PotAndStopInArea:
      return "ball " + ballText(goal.intParam(1)) + ", cue ball in the square";
    case RuleType::WinTheRack:
      return "win";
    case RuleType::PotAvoidingBalls:
      return "ball " + ballText(p0) + ", cue ball misses " + goal.textParam(1);
    case RuleType::PotUntouchedCount:
      return std::to_string(p0) + " knocked in";
    case RuleType::PotOffCushion:
      return "bank";
    case RuleType::PotTwoAtOnce:
      return "two at once";
    case RuleType::PocketCount:
      return std::to_string(p0) + " in pocket " + std::to_string(goal.intParam(1));
    default:
      return "goal " + std::to_string(static_cast<int>(goal.getId()));
  }
}

// Marks those goals that have a place on the table; for others it returns an empty string. Places
// come in metres, but sizes in pixels of the game's board, so sizes go through pixelsPerMetre
// first.
std::string goalMarks(const Frame& frame, const RuleModel& goal, double pixelsPerMetre) {
  std::string svg;
  const auto ring = [&](int pocket) {
    // Pocket 0 stands for any pocket, so there is nothing to ring; the test also keeps the index
    // within the six entries.
    if (pocket < 1 || pocket > 6) return;
    const RealVector at{kPocketX[pocket - 1], kPocketY[pocket - 1], 0};
    svg += format(R"(<circle cx="%.1f" cy="%.1f" r="13" fill="none" stroke="#ffd84a" stroke-width="3"/>)",
                  frame.px(at), frame.py(at));
  };
  if (goal.getId() == RuleType::PotIntoPocket) ring(goal.intParam(1));
  if (goal.getId() == RuleType::PocketCount) ring(goal.intParam(1));
  if (goal.getId() == RuleType::PotPastStar) {
    const auto point = goal.numbersParam(1);
    if (point.size() >= 2) {
      const double half = 26 / pixelsPerMetre * kScale;
      const RealVector at{point[0], point[1], 0};
      svg += format(
          R"(<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="none" stroke="#ffd84a" stroke-width="1.5" stroke-dasharray="3 2"/>)",
          frame.px(at) - half, frame.py(at) - half, 2 * half, 2 * half);
      svg += format(R"(<text x="%.1f" y="%.1f" font-size="14" text-anchor="middle" fill="#ffd84a">★</text>)",
                    frame.px(at), frame.py(at) + 5);
    }
  }
  if (goal.getId() == RuleType::PotAndStopInArea) {
    const auto area = goal.numbersParam(0);
    if (area.size() >= 3) {
      // From the full side in board pixels to half the side on the page. With 400 board pixels a
      // metre, a side of 80 gives 80 / 2 / 400 * 240 = 24.
      const double half = area[2] / 2 / pixelsPerMetre * kScale;
      const RealVector at{area[0], area[1], 0};
      svg += format(
          R"(<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#ffffff30" stroke="#9df" stroke-width="2"/>)",
          frame.px(at) - half, frame.py(at) - half, 2 * half, 2 * half);
    }
  }
  return svg;
}

std::string cell(const Level& level, int number, double left, double top) {
  // The offsets leave room for 16 pixels of wood around the bed and for the title above it.
  const Frame frame{left + 20, top + 28};
  const double bedWidth = 2 * kHalfLength * kScale;
  const double bedHeight = 2 * kHalfWidth * kScale;
  std::string svg;
  svg += format(R"(<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="10" fill="#5a3a22"/>)",
                frame.left - 16, frame.top - 16, bedWidth + 32, bedHeight + 32);
  svg += format(R"(<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#2f7d4f"/>)", frame.left,
                frame.top, bedWidth, bedHeight);
  // The head string and the spots.
  svg += format(R"(<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#ffffff40"/>)",
                frame.left + bedWidth / 4, frame.top, frame.left + bedWidth / 4, frame.top + bedHeight);
  for (int pocket = 0; pocket < 6; ++pocket) {
    const RealVector at{kPocketX[pocket], kPocketY[pocket], 0};
    svg += format(R"(<circle cx="%.1f" cy="%.1f" r="9" fill="#0b0b0b"/>)", frame.px(at), frame.py(at));
    // The number in the wood beside the pocket, towards the middle of its rail.
    const double along = pocket % 3 == 0 ? 20 : pocket % 3 == 2 ? -20 : 16;
    // Pockets 1 to 3 have x > 0 and so lie at the bottom edge, with their numbers below the bed; 4
    // to 6 have theirs above it.
    svg += format(R"(<text x="%.1f" y="%.1f" font-size="10" text-anchor="middle" fill="#e8d9b8">%d</text>)",
                  frame.px(at) + along, pocket < 3 ? frame.top + bedHeight + 12 : frame.top - 5, pocket + 1);
  }

  const LevelSetup setup = level.setup();
  // Used just for the board's scale; the kicks are replayed on a second LevelPlay below.
  LevelPlay probe(setup);
  const double pixelsPerMetre = probe.board().getPixelPerMeter();
  std::string labels;
  for (const auto& goal : setup.goals) {
    svg += goalMarks(frame, *goal, pixelsPerMetre);
    labels += (labels.empty() ? "" : " · ") + goalLabel(*goal);
  }

  // Each kick from where the cue ball lay, numbered.
  LevelPlay play(setup);
  // The cue ball's place is read before the kick is played, so each line starts where the kick
  // before it left the ball. Moving shoot up would shift all the lines by one kick.
  for (size_t i = 0; i < level.solution.size(); ++i) {
    const RealVector from = play.board().positionOfBall(kCueBall);
    // Rotation is in hundredths of a degree: 0 points along y, to the right on the page, and 9000
    // along x, down the page. That makes rising angles turn clockwise.
    const double angle = level.solution[i].kick.rotation / 100.0 * std::numbers::pi / 180;
    // As long as the power, but never over the cushion.
    double length = 0.12 + level.solution[i].kick.power / 100.0 * 0.5;
    const double dx = std::sin(angle);
    const double dy = std::cos(angle);
    // The distance along the line to the cushion ahead: from x = 0 with dx = 0.5 it is 0.5334 /
    // 0.5, about 1.07 m. A direction almost parallel to the cushion is left out, as it would
    // divide by nearly zero.
    if (std::abs(dx) > 1e-9) length = std::min(length, ((dx > 0 ? kHalfWidth : -kHalfWidth) - from.x) / dx);
    if (std::abs(dy) > 1e-9) length = std::min(length, ((dy > 0 ? kHalfLength : -kHalfLength) - from.y) / dy);
    const RealVector to{from.x + dx * length, from.y + dy * length, 0};
    svg += format(
        R"(<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="#fff" stroke-opacity=".75" stroke-width="1.5" stroke-dasharray="5 3"/>)",
        frame.px(from), frame.py(from), frame.px(to), frame.py(to));
    svg += format(R"(<text x="%.1f" y="%.1f" font-size="10" fill="#fff">%zu</text>)", frame.px(to) + 3,
                  frame.py(to) - 3, i + 1);
    play.shoot(level.solution[i].kick);
  }
  // The balls come from the level's own layout, not from the replay, so the page shows the table
  // as it is at the start.
  for (const auto& [number, at] : level.places) svg += ball(frame, number, at);

  std::string game = level.game + (level.guide ? "" : ", no guide");
  svg += format(
      R"(<text x="%.1f" y="%.1f" font-size="13" font-weight="bold" fill="#f0e6d2">%d  %s, %d turns, %zu kicks</text>)",
      left + 4, top + 4, number, escaped(game).c_str(), level.turns, level.solution.size());
  svg += format(R"(<text x="%.1f" y="%.1f" font-size="11" fill="#cfe3e6">%s</text>)", left + 4,
                frame.top + bedHeight + 32, escaped(level.idea).c_str());
  svg += format(R"(<text x="%.1f" y="%.1f" font-size="11" fill="#ffd84a">%s</text>)", left + 4,
                frame.top + bedHeight + 47, escaped(labels).c_str());
  return svg;
}

}  // namespace

std::string seasonSheet(const Season& season, int key) {
  // Rounds up, so a last row that is not full still gets its height: 15 levels take 5 rows, 16
  // take 6.
  const int rows = (static_cast<int>(season.levels.size()) + kColumns - 1) / kColumns;
  const int width = kColumns * kCellWidth + 2 * kMargin;
  const int height = rows * kCellHeight + 2 * kMargin + 30;
  std::string svg = format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif"><rect width="%d" height="%d" fill="#22343a"/>)",
      width, height, width, height);
  svg += format(
      R"(<text x="%d" y="%d" font-size="18" font-weight="bold" fill="#f0e6d2">Season %d, unlocked at %d stars</text>)",
      kMargin, kMargin + 4, key, season.unlock);
  for (size_t i = 0; i < season.levels.size(); ++i) {
    const size_t column = i % kColumns;
    const size_t row = i / kColumns;
    const double left = kMargin + static_cast<double>(column) * kCellWidth;
    // The 30 pixels hold the page title and are also part of the height above.
    const double top = kMargin + 30 + static_cast<double>(row) * kCellHeight;
    svg += cell(season.levels[i], levelNumber(key, static_cast<int>(i)), left, top + 14);
  }
  return svg + "</svg>\n";
}

}  // namespace kavo::levels

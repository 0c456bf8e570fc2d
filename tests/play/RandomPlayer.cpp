/*
 * Drives the game at random through a game stage, one weighted move at a time, with each choice
 * taken from a single seeded generator. A move writes its name and then its details to a short
 * history before it acts, so the history already names the culprit when something goes wrong.
 * Moves that need a particular state, such as a shot or typing, check for it first and fall back
 * to tapping a control. The lower half builds the texts handed to the game as shell events, from
 * correct ones through cut and odd ones to plain noise.
 */
#include "play/RandomPlayer.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/scene/View.h"
#include "framework/core/Format.h"
#include "framework/native/NativeCodes.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/controls/TouchInterface.h"
#include "framework/ui/popups/PopupManager.h"
#include "table/level/OfflineScreen.h"

namespace kavo {
namespace {

using engine::Vec2;

// A row of the move table. The chance of a move is its weight over the sum of all weights, so a
// new row makes the others rarer and changes what an old seed plays.
struct Move {
  const char* name;
  int weight;
  void (RandomPlayer::*make)();
};

/// Taps on controls weigh most, so that the game goes somewhere.
constexpr Move kMoves[] = {
    {"tap a control", 30, &RandomPlayer::tapAControl},
    {"tap anywhere", 6, &RandomPlayer::tapAnywhere},
    {"drag", 8, &RandomPlayer::drag},
    {"two fingers", 2, &RandomPlayer::twoFingers},
    {"shoot", 8, &RandomPlayer::shoot},
    {"back", 8, &RandomPlayer::pressBack},
    {"type", 2, &RandomPlayer::type},
    {"wait", 14, &RandomPlayer::wait},
    {"stall", 2, &RandomPlayer::stall},
    {"background", 3, &RandomPlayer::visitTheBackground},
    {"network", 2, &RandomPlayer::changeNetwork},
    {"native event", 8, &RandomPlayer::sendNativeEvent},
};

// Counted in lines of history, not in moves: most moves write a name and at least one line of
// detail, so 40 lines reach back over fewer than 40 moves.
constexpr size_t kRecentMoves = 40;
/// Of a drag, one a frame; a drag of none starts and ends between two frames.
constexpr int kMostMoves = 15;

/// What the shell reports, and a few numbers that it does not.
constexpr int kNativeEvents[] = {
    tarvo::kNativeHideLoading,
    tarvo::kNativeFacebookLogin,
    tarvo::kNativeIabResult1,
    tarvo::kNativeIabResult2,
    tarvo::kNativeIabResult3,
    tarvo::kNativeDeviceToken,
    tarvo::kNativeContacts,
    tarvo::kNativeInviteResult,
    tarvo::kNativeVideoResult,
    tarvo::kNativeFriendRequestResult,
    tarvo::kNativeHideDefaultAds,
    -1000,
    -1099,
    0,
    42,
};

/// Letters of the game's languages, a joiner, an emoji, and what JSON must escape.
constexpr const char* kLetters[] = {"a", "Z",      "7", " ",  "đ",  "ệ", "ữ",
                                    "Ơ", "\u200d", "😀", "\"", "\\", "/", "\n"};

/// The keys of the shell's texts, and of the service's replies.
constexpr const char* kKeys[] = {"atoken", "id", "fullname", "data", "signature", "contacts", "name",
                                 "phone",  "ec", "type",     "msg",  "orderId",   "productId"};

// Adds the usable controls at and under the node to the list. A hidden node cuts off its whole
// subtree, while a disabled control is left out itself but its children are still looked at.
void collectControls(const engine::Node& node, std::vector<const engine::Node*>& found) {
  if (!node.isVisible()) return;
  for (const engine::Shared<engine::Node>& child : node.children()) collectControls(*child, found);
  const auto* control = dynamic_cast<const tarvo::TouchInterface*>(&node);
  const engine::Rect screen{{}, engine::visibleSize()};
  // A control partly on the screen counts; placeIn later aims at the part that shows.
  if (control && control->isEnabled() && node.worldBox().intersects(screen)) found.push_back(&node);
}

}  // namespace

// The reference is to a polymorphic type, so typeid gives the class of the actual object, not
// Node. If demangling fails, the raw name is used.
std::string RandomPlayer::kindOf(const engine::Node& node) {
  int status = 0;
  char* readable = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
  std::string kind = readable ? readable : typeid(node).name();
  // The demangler allocates its result with malloc, so it is released here, after the copy into
  // the string. Freeing null is harmless.
  std::free(readable);
  return kind;
}

// The game and its stage are held by reference and must outlive the player. Every draw comes from
// the one generator, so adding, dropping or reordering a draw anywhere changes all that follows it
// for the same seed.
RandomPlayer::RandomPlayer(support::GameStage& game, uint64_t seed)
    : game_(game), stage_(game.stage()), finger_(game.stage()), dice_(seed) {}

bool RandomPlayer::move(bool trace) {
  trace_ = trace;
  int total = 0;
  for (const Move& move : kMoves) total += move.weight;
  // The draw walks down the table, taking off each weight it passes. With the present total of 93,
  // a draw of 40 passes 30 and 6, leaving 4, which falls within the 8 of the drag. The draw never
  // exceeds the total, so the walk stops inside the table.
  int drawn = roll(1, total);
  const Move* chosen = std::begin(kMoves);
  while (drawn > chosen->weight) drawn -= (chosen++)->weight;
  // Noted before the move is made, so that a crash inside the move still finds it in the trace.
  note(chosen->name);
  (this->*chosen->make)();
  return game_.settle();
}

std::string RandomPlayer::recentMoves() const {
  std::string lines;
  for (const std::string& move : recent_) lines += "  " + move + "\n";
  return lines;
}

// The trace is written first because the text is moved from on the next line. The oldest line goes
// once the history is over its limit.
void RandomPlayer::note(std::string move) {
  if (trace_) std::fprintf(stderr, "move: %s\n", move.c_str());
  recent_.push_back(std::move(move));
  if (recent_.size() > kRecentMoves) recent_.pop_front();
}

// Touches and keys.

void RandomPlayer::tapAControl() {
  const engine::Node* control = anyControl();
  if (!control) return tapAnywhere();
  const Vec2 place = placeIn(control->worldBox());
  note(tarvo::formatText("  on a %s at %.0f,%.0f", kindOf(*control), place.x, place.y));
  stage_.tap(place);
}

void RandomPlayer::tapAnywhere() {
  const Vec2 place = anyPlace();
  note(tarvo::formatText("  at %.0f,%.0f", place.x, place.y));
  stage_.tap(place);
}

void RandomPlayer::drag() {
  // Half of the drags try to start on a control; with none in sight they start anywhere, like the
  // other half.
  const engine::Node* control = chance(0.5) ? anyControl() : nullptr;
  const Vec2 from = control ? placeIn(control->worldBox()) : anyPlace();
  const Vec2 to = anyPlace();
  const int moves = roll(0, kMostMoves);
  note(tarvo::formatText("  %.0f,%.0f to %.0f,%.0f in %d", from.x, from.y, to.x, to.y, moves));
  stage_.drag(from, to, moves);
}

void RandomPlayer::twoFingers() {
  const Vec2 first = anyPlace();
  const Vec2 second = anyPlace();
  note(tarvo::formatText("  %.0f,%.0f and %.0f,%.0f", first.x, first.y, second.x, second.y));
  stage_.touchDown(first, 0);
  stage_.step();
  stage_.touchDown(second, 1);
  // The first finger goes halfway to the second while both are down: from 100,100 towards 300,200
  // it reaches 200,150.
  stage_.touchMove(first + (second - first) * 0.5f, 0);
  stage_.step();
  // The fingers leave in either order, and in the second case the first touch is cancelled, not
  // lifted, so both endings get exercised.
  if (chance(0.5)) {
    stage_.touchUp(first, 0);
    stage_.touchUp(second, 1);
  } else {
    stage_.touchUp(second, 1);
    stage_.touchCancel(first, 0);
  }
  stage_.step();
}

void RandomPlayer::shoot() {
  const OfflineScreen* table = game_.game().shownTable();
  // Without a table that can take a shot the move becomes a tap, so the history may show a shoot
  // followed by the details of a control.
  if (!table || support::isLocked(*table) || game_.isChanging()) return tapAControl();
  const float degrees = anywhere(360);
  // Both ends are possible, from 0, a bar not pulled at all, to 1, in steps of a hundredth.
  const float power = static_cast<float>(roll(0, 100)) / 100;
  note(tarvo::formatText("  at %.1f degrees with %.2f", degrees, power));
  finger_.aimAt(*table, degrees);
  // Aiming may have touched something that took the table away.
  if (game_.game().shownTable() == table && !support::isLocked(*table)) finger_.pull(*table, power);
}

void RandomPlayer::pressBack() { stage_.pressKey(engine::Key::Back); }

void RandomPlayer::type() {
  if (!engine::Input::get().wantsKeyboard()) return tapAControl();
  if (chance(0.2)) {
    const engine::Key key = chance(0.5) ? engine::Key::Backspace : engine::Key::Enter;
    note(tarvo::formatText("  the key %d", static_cast<int>(key)));
    return stage_.pressKey(key);
  }
  std::string text;
  // Pieces, not bytes: one to twelve of them, some several bytes long in UTF-8.
  for (int letter = roll(1, 12); letter > 0; --letter) text += pick(kLetters);
  note("  " + text);
  engine::Input::get().typeText(text);
  stage_.step();
}

// Time.

void RandomPlayer::wait() {
  // About 70 in 100 waits last 1 to 30 frames' worth at 60 a second, some 25 last 0.1 to 5 s, and
  // the remaining 4 or 5 last 5 to 70 s.
  const double seconds = chance(0.7) ? roll(1, 30) / 60.0 : chance(0.85) ? roll(1, 50) / 10.0 : roll(5, 70);
  note(tarvo::formatText("  %.2f s", seconds));
  stage_.run(seconds);
}

void RandomPlayer::stall() {
  const double seconds = roll(1, 100) / 10.0;
  note(tarvo::formatText("  %.1f s", seconds));
  // The clock jumps the whole time at once, and the single step after it has to cope with up to 10
  // s.
  engine::clock::advance(seconds);
  stage_.step();
}

void RandomPlayer::visitTheBackground() {
  const bool midTouch = chance(0.3);
  const Vec2 place = anyPlace();
  if (midTouch) {
    stage_.touchDown(place);
    stage_.step();
  }
  // Four trips in five last up to a minute, the others from a minute to an hour.
  const double seconds = chance(0.8) ? roll(1, 600) / 10.0 : roll(60, 3600);
  note(tarvo::formatText("  for %.1f s%s", seconds, midTouch ? ", from the middle of a touch" : ""));
  engine::Director::get().enterBackground();
  // The host calls no frames there; the shell's report waits for the next one.
  engine::clock::advance(seconds);
  if (chance(0.1)) {
    // The system needs the memory, and ends the game; the player opens it again later.
    note("  where the system ends it");
    // The restart replaces the rest of the trip: there is no return to the foreground, and a
    // finger put down earlier is not lifted. A failed launch is recorded without leaving the move.
    if (!game_.restart()) ADD_FAILURE() << "the game did not launch again";
    return;
  }
  // The report comes between leaving and returning, while no frames run.
  if (chance(0.3)) reportSomething();
  engine::Director::get().enterForeground();
  if (midTouch) stage_.touchUp(place);
  stage_.step();
}

void RandomPlayer::changeNetwork() {
  // Offline there is no service to reach, and the desktop reports the network as down.
  const bool up = game_.service() && !game_.shell().networkAvailable;
  note(up ? "  up" : "  down");
  game_.setNetwork(up);
  stage_.step();
}

void RandomPlayer::sendNativeEvent() {
  reportSomething();
  stage_.step();
}

void RandomPlayer::reportSomething() {
  // The event and its text are chosen apart in some cases, so an event can arrive with a text of
  // another shape. The history keeps the first 120 bytes but gives the full size.
  const int event = pick(kNativeEvents);
  const std::string text = nativeText(event);
  note(tarvo::formatText("  %d with %u bytes: %s", event, text.size(), text.substr(0, 120)));
  // As the bridges hand it on: the bytes, and a NUL after them.
  tarvo::NativeUtils::getInstance()->recvNativeData(static_cast<tarvo::NativeEvent>(event), text.c_str(),
                                                    static_cast<int>(text.size()));
}

// The shell's texts.

std::string RandomPlayer::nativeText(int event) {
  // Of six equal chances, one each goes to an empty text, raw bytes, a cut text and unrelated
  // JSON, and two to a whole text.
  switch (roll(0, 5)) {
    case 0:
      return {};
    case 1:
      return anyBytes();
    case 2: {
      const std::string whole = wellFormedText(event);
      // The cut may fall anywhere, even inside a multibyte letter; a length of 0 or of the whole
      // text is possible too.
      return whole.substr(0, roll(0, static_cast<int>(whole.size())));
    }
    case 3:
      return anyJson(roll(0, 4));
    default:
      return wellFormedText(event);
  }
}

/// The shapes that the shell sends, with values of any kind where it sends words.
std::string RandomPlayer::wellFormedText(int event) {
  using tarvo::formatText;
  // One value in five is any JSON instead of a string, so a reader expecting a string may meet a
  // number, null or an object.
  const auto word = [this] { return chance(0.8) ? '"' + anyWord() + '"' : anyJson(1); };
  switch (event) {
    case tarvo::kNativeFacebookLogin:
      return formatText(R"({"atoken":%s,"id":%s,"fullname":%s})", word(), word(), word());
    case tarvo::kNativeIabResult1:
    case tarvo::kNativeIabResult2:
    case tarvo::kNativeIabResult3:
      return formatText(R"({"data":"{\"orderId\":\"%s\",\"productId\":\"%s\"}","signature":%s})", anyWord(),
                        anyWord(), chance(0.5) ? R"("sandbox")" : word());
    case tarvo::kNativeDeviceToken:
      return anyWord();
    case tarvo::kNativeContacts: {
      std::string contacts;
      for (int contact = roll(0, 4); contact > 0; --contact) {
        contacts += formatText(R"(%s{"name":%s,"phone":%s})", contacts.empty() ? "" : ",", word(), word());
      }
      return R"({"contacts":[)" + contacts + "]}";
    }
    case tarvo::kNativeInviteResult:
    case tarvo::kNativeFriendRequestResult: {
      std::string ids;
      for (int id = roll(0, 4); id > 0; --id) ids += (ids.empty() ? "" : ",") + word();
      return "[" + ids + "]";
    }
    case tarvo::kNativeVideoResult:
      return formatText(R"({"ec":%d,"id":%s,"type":%d})", roll(-1, 1), chance(0.8) ? "1" : word(),
                        roll(0, 2));
    default:
      return anyJson(2);
  }
}

std::string RandomPlayer::anyJson(int depth) {
  // At depth 0 the draw stops at 4, leaving plain values only. Each nested call passes a smaller
  // depth, which is what ends the recursion.
  switch (roll(0, depth > 0 ? 7 : 4)) {
    case 0:
      return "null";
    case 1:
      return chance(0.5) ? "true" : "false";
    case 2: {
      // Includes values one past the 32-bit and 64-bit integer limits, so a reader must deal with
      // numbers that do not fit.
      static constexpr const char* kNumbers[] = {
          "0", "-1", "1e308", "-9223372036854775809", "18446744073709551616", "0.5", "2147483648"};
      return chance(0.5) ? std::to_string(roll(-1000, 1000)) : pick(kNumbers);
    }
    case 3:
    case 4:
      return '"' + anyWord() + '"';
    case 5:
    case 6: {
      std::string members;
      for (int member = roll(0, 4); member > 0; --member) {
        // Keys are drawn independently, so one object can hold the same key twice.
        members += std::string(members.empty() ? "\"" : ",\"") + pick(kKeys) + "\":" + anyJson(depth - 1);
      }
      return "{" + members + "}";
    }
    default: {
      std::string elements;
      for (int element = roll(0, 4); element > 0; --element) {
        elements += (elements.empty() ? "" : ",") + anyJson(depth - 1);
      }
      // Now and then much deeper than any text of ours.
      if (chance(0.05)) return std::string(roll(10, 5000), '[') + std::string(roll(0, 10), ']');
      return "[" + elements + "]";
    }
  }
}

/// Escaped as JSON wants.
std::string RandomPlayer::anyWord() {
  std::string word;
  // No letters at all is a valid draw and gives an empty word.
  for (int letter = roll(0, 10); letter > 0; --letter) {
    const std::string_view piece = pick(kLetters);
    if (piece == "\"" || piece == "\\") word += '\\';
    word += piece == "\n" ? "\\n" : piece;
  }
  return word;
}

std::string RandomPlayer::anyBytes() {
  std::string bytes(roll(1, 64), '\0');
  // Drawn as int, since the standard distribution does not take char types. Zero bytes can fall
  // inside the text, which is why its size travels with it.
  for (char& byte : bytes) byte = static_cast<char>(roll(0, 255));
  return bytes;
}

// Places and numbers.

int RandomPlayer::roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(dice_); }

float RandomPlayer::anywhere(float length) { return std::uniform_real_distribution<float>(0, length)(dice_); }

Vec2 RandomPlayer::anyPlace() {
  const engine::Size screen = engine::visibleSize();
  return {anywhere(screen.width), anywhere(screen.height)};
}

Vec2 RandomPlayer::placeIn(const engine::Rect& box) {
  // For a box from -50 to 50 across, the part seen is 0 to 50, and the point falls between 10 and
  // 40. Boxes from anyControl overlap the screen, so there is a part to aim at.
  const engine::Rect seen = box.intersection({{}, engine::visibleSize()});
  // The middle three fifths, away from rounded corners and from a neighbour's edge.
  return seen.origin +
         Vec2{seen.size.width * (0.2f + 0.6f * anywhere(1)), seen.size.height * (0.2f + 0.6f * anywhere(1))};
}

const engine::Node* RandomPlayer::anyControl() {
  std::vector<const engine::Node*> controls;
  const engine::Node* front = tarvo::PopupManager::getInstanse()->onTop();
  // One time in ten the popup is ignored and the whole scene is searched, so controls behind it
  // get tried too. The same search serves when the popup offers no usable control.
  if (front && chance(0.9)) collectControls(*front, controls);
  if (controls.empty()) collectControls(*engine::Director::get().scene(), controls);
  return controls.empty() ? nullptr : controls[roll(0, static_cast<int>(controls.size()) - 1)];
}

}  // namespace kavo

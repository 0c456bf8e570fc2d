// A player who does anything at all, on a phone and a network that do as they please: taps and drags on the
// controls in sight and anywhere else, shots on the table, the back key, typing, time passing, the trip to
// the background and back, the network coming and going, and the shell's events with any text at all. Each
// move is drawn from a seeded stream, so that a run that went wrong can be run again.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "engine/core/Geometry.h"
#include "support/game/GameStage.h"
#include "support/game/TableFinger.h"

namespace kavo {

class RandomPlayer {
 public:
  /// Offline, the network stays down: the desktop reports none when it has no service.
  RandomPlayer(support::GameStage& game, uint64_t seed);

  /// Draws one move and makes it, and waits for the service's answers; false when they do not come. With
  /// `trace`, each move is also written to the standard error as it starts, for a run that a sanitizer stops.
  bool move(bool trace = false);
  /// The last moves, oldest first, one a line.
  std::string recentMoves() const;

  // The moves, each drawn with its weight.

  /// Biased towards what is in front: the open popup's controls, when there is one.
  void tapAControl();
  void tapAnywhere();
  /// From a control or from anywhere, to anywhere.
  void drag();
  /// A second finger comes down while the first is on the screen.
  void twoFingers();
  /// On the table, when it takes a shot: the cue turned anywhere, and the power bar pulled any length.
  void shoot();
  void pressBack();
  /// Only when a text field has asked for the keyboard.
  void type();
  /// Mostly frames, now and then a minute.
  void wait();
  /// A stall: the host calls no frame for a while, and then carries on.
  void stall();
  /// Time passes without frames, a touch under way is lost, and the shell may report something meanwhile; or
  /// the system ends the game there, and it is launched again.
  void visitTheBackground();
  void changeNetwork();
  void sendNativeEvent();

  /// The class of a node, as a person reads it.
  static std::string kindOf(const engine::Node& node);

 private:
  int roll(int low, int high);
  bool chance(double probability) { return std::bernoulli_distribution(probability)(dice_); }
  float anywhere(float length);
  engine::Vec2 anyPlace();
  /// A point well inside the part of the box that is on the screen.
  engine::Vec2 placeIn(const engine::Rect& box);
  /// Null when there is no control in sight.
  const engine::Node* anyControl();
  template <class T, size_t count>
  const T& pick(const T (&items)[count]) {
    return items[roll(0, static_cast<int>(count) - 1)];
  }
  void note(std::string move);
  /// An event of the shell, between frames.
  void reportSomething();

  // The shell's texts.
  std::string nativeText(int event);
  std::string wellFormedText(int event);
  std::string anyJson(int depth);
  std::string anyWord();
  std::string anyBytes();

  support::GameStage& game_;
  support::Stage& stage_;
  support::TableFinger finger_;
  std::mt19937_64 dice_;
  std::deque<std::string> recent_;
  bool trace_ = false;
};

}  // namespace kavo

// What a table and its referee need from the application around them. The application manager implements it.
#pragma once

#include <array>
#include <string>

namespace kavo {

constexpr int kGoalCount = 3;
/// For each goal of a level: 1 when it has been met, else 0.
using Stars = std::array<int, kGoalCount>;

class PlayHost {
 public:
  /// Plays the sound effect of that key once.
  virtual void playTableSound(const char* key) = 0;
  virtual std::string localUserId() const = 0;

  /// The player's turns in the level being played.
  virtual int turnsLeft() const = 0;
  virtual void setTurnsLeft(int turns) = 0;

  /// The stars on record for the level being played.
  virtual Stars storedStars() const = 0;
  /// Writes them into that level's record, marks it as changed, and has its season save it.
  virtual void storeStars(const Stars& stars) = 0;

 protected:
  ~PlayHost() = default;
};

}  // namespace kavo

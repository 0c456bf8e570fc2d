// For each ball, the next thing it will touch within the current step.
#pragma once

#include <array>
#include <numeric>
#include <optional>

#include "simulation/physics/BallType.h"
#include "simulation/physics/BordersType.h"

namespace kavo {

struct Contact {
  double time = 0;  // from now
  int ball = 0;
  int partner = 0;  // another ball, or ~k for border k

  bool isWithBorder() const { return partner < 0; }
};

class ContactSchedule {
 public:
  /// Finds every ball's first contact within `dt`.
  void prepareCompute(const BallsType& balls, const BordersType& borders, double dt);

  /// Brings the schedule up to date after the balls have moved to `done` and it has been resolved.
  void updateCompute(const BallsType& balls, const BordersType& borders, const Contact& done,
                     double timeLeft);

  /// Of two at the same time, that of the lower ball.
  std::optional<Contact> next() const;

 private:
  static constexpr int kNobody = kBallCount;

  struct Entry {
    double time = 0;
    int partner = kNobody;
  };

  void searchPair(const BallsType& balls, int first, int second, double dt);
  void searchBorders(const BallsType& balls, int ball, const BordersType& borders, double dt);
  void searchAgain(const BallsType& balls, int ball, const BordersType& borders, double dt);
  void offer(int ball, double time, int partner);

  std::array<Entry, kBallCount> entries_;
  /// The balls by where their reach along the table begins; kept, as the next step finds it nearly sorted.
  std::array<int, kBallCount> alongTable_ = [] {
    std::array<int, kBallCount> balls{};
    std::iota(balls.begin(), balls.end(), 0);
    return balls;
  }();
};

}  // namespace kavo

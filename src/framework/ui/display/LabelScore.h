// A score in a row of digits of equal width, with leading zeros.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Label.h"

namespace tarvo {

/// Anchored in its middle.
class LabelScore : public engine::Node {
 public:
  static engine::Shared<LabelScore> create(engine::Size size, int maxLength, float fontSize);
  bool initWithDigits(engine::Size size, int maxLength, float fontSize);

  /// Digits beyond the row's length are not shown.
  void setScore(uint32_t score);
  uint32_t getScore() const { return score_; }
  /// How many digits, from the right, the next score sets.
  int getMaxLength() const { return maxLength_; }
  void setMaxLength(int length) { maxLength_ = length; }

 private:
  std::vector<engine::Shared<engine::Label>> labels_;  // the units first
  uint32_t score_ = 0;
  int maxLength_ = 0;
};

}  // namespace tarvo

#include "framework/ui/display/LabelScore.h"

#include "framework/ui/Fonts.h"

namespace tarvo {

engine::Shared<LabelScore> LabelScore::create(engine::Size size, int maxLength, float fontSize) {
  auto score = engine::make<LabelScore>();
  return score->initWithDigits(size, maxLength, fontSize) ? score : nullptr;
}

bool LabelScore::initWithDigits(engine::Size size, int maxLength, float fontSize) {
  setAnchor(engine::anchor::kCenter);
  setContentSize(size);
  maxLength_ = maxLength;
  for (int place = 0; place < maxLength; ++place) {
    const auto digit = engine::Label::create("0", font::kBold, fontSize);
    if (!digit) return false;
    const engine::Size box{size.width / static_cast<float>(maxLength), size.height};
    digit->setDimensions(box);
    digit->setAlignment(engine::TextAlign::Center, engine::VerticalAlign::Center);
    digit->setPosition(box.at({static_cast<float>(place) + 0.5f, 0.5f}));
    addChild(digit);
    labels_.insert(labels_.begin(), digit);
  }
  return true;
}

void LabelScore::setScore(uint32_t score) {
  score_ = score;
  for (int place = 0; place < maxLength_ && place < std::ssize(labels_); ++place, score /= 10) {
    labels_[place]->setString(std::to_string(score % 10));
  }
}

}  // namespace tarvo

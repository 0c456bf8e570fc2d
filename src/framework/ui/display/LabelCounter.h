// A label that counts seconds down through the job scheduler and reports when it reaches zero.
#pragma once

#include "framework/core/Job.h"
#include "framework/ui/display/LocalizationLabel.h"

namespace tarvo {

/// Due in every pass, up to and including the one that brings it to zero.
class CounterJob : public Job {
 public:
  using Job::Job;
  bool isTimeOut() const override { return getTime() >= 0; }
  bool needRemove() const override { return getTime() <= 0; }
};

/// Its key's text is a pattern for the seconds left, such as "%d s".
class LabelCounter : public LocalizationLabel {
 public:
  using OnTimeOut = std::function<void(LabelCounter* counter)>;

  static engine::Shared<LabelCounter> createWithSystemFont(std::string key, std::string_view fontName,
                                                           float size, const engine::TextBox& box = {});

  /// Starts counting, or starts again.
  void setTime(int seconds);
  /// What was last set, not what is left.
  int getTime() const { return time_; }
  /// Whether to show hours, minutes and seconds in place of the pattern.
  bool getTimeFormater() const { return timeFormater_; }
  void setTimeFormater(bool asClock) { timeFormater_ = asClock; }
  const OnTimeOut& getOnTimeOut() const { return onTimeOut_; }
  void setOnTimeOut(OnTimeOut callback) { onTimeOut_ = std::move(callback); }

  void setString(std::string_view pattern) override;

 protected:
  ~LabelCounter() override;

 private:
  void refresh();
  void tick();

  int time_ = 0;
  bool timeFormater_ = false;
  OnTimeOut onTimeOut_;
  engine::Shared<CounterJob> job_;
};

}  // namespace tarvo

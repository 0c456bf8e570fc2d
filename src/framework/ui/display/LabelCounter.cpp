#include "framework/ui/display/LabelCounter.h"

#include "framework/core/CronJob.h"
#include "framework/core/Format.h"
#include "framework/core/Language.h"
#include "framework/core/Text.h"

namespace tarvo {

engine::Shared<LabelCounter> LabelCounter::createWithSystemFont(std::string key, std::string_view fontName,
                                                                float size, const engine::TextBox& box) {
  auto counter = engine::make<LabelCounter>();
  if (!counter->initWithFont("", engine::Font::system(fontName, size), box)) return nullptr;
  counter->setKeyText(std::move(key));
  return counter;
}

LabelCounter::~LabelCounter() {
  if (job_) CronJob::getInstance()->removeJob(job_.get());
}

void LabelCounter::setTime(int seconds) {
  time_ = seconds;
  CronJob* scheduler = CronJob::getInstance();
  // A new job each time, so that a tick of the last countdown which is still on its way stays cancelled.
  scheduler->removeJob(job_.get());
  job_ = engine::make<CounterJob>("__none__", seconds, [this] { tick(); });
  refresh();
  scheduler->addJob(job_);
}

void LabelCounter::setString(std::string_view pattern) {
  const int left = job_ ? job_->getTime() : 0;
  LocalizationLabel::setString(timeFormater_ ? timeFormater(left, TimeFormater::Hours, " : ")
                                             : formatText(pattern, left));
}

void LabelCounter::refresh() { setString(translate(getKeyText())); }

void LabelCounter::tick() {
  const engine::Shared<LabelCounter> self = this;
  // Read before the text is: the worker may count on meanwhile.
  const bool isOver = job_->getTime() <= 0;
  refresh();
  if (!isOver) return;
  CronJob::getInstance()->removeJob(job_.get());
  if (const auto callback = onTimeOut_) callback(this);
}

}  // namespace tarvo

// An action that plays another and reports the progress of each step.
#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace tarvo {

class FunctionInterval : public engine::Action {
 public:
  /// `progress` runs from 0 to 1.
  using OnUpdate = std::function<void(engine::Node* target, double progress)>;

  FunctionInterval(engine::Shared<Action> inner, OnUpdate onUpdate)
      : Action(inner->duration()), inner_(std::move(inner)), onUpdate_(std::move(onUpdate)) {}
  static engine::Shared<FunctionInterval> create(engine::Shared<Action> inner, OnUpdate onUpdate = nullptr) {
    return engine::make<FunctionInterval>(std::move(inner), std::move(onUpdate));
  }

  Action* getInnerAction() const { return inner_.get(); }
  void setOnUpdate(OnUpdate onUpdate) { onUpdate_ = std::move(onUpdate); }

  void start(engine::Node& target) override { inner_->start(target); }
  void seek(engine::Playback& playback, double time) override {
    inner_->seek(playback, time);
    if (onUpdate_ && !playback.stopped) onUpdate_(&playback.target, progressAt(time));
  }

 private:
  engine::Shared<Action> inner_;
  OnUpdate onUpdate_;
};

}  // namespace tarvo

// The pointer on the cue ball while the player may move it: a hand that invites, or the ball being carried.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace kavo {

class Hand : public engine::Layer {
 public:
  static engine::Shared<Hand> create() { return engine::create<Hand>(); }
  bool init() override;

  void show(bool ball, bool hand, bool fade);

 private:
  engine::Sprite* ball_ = nullptr;
  engine::Sprite* hand_ = nullptr;
};

}  // namespace kavo

// The player's ball on its own, with the player's avatar riding above it: a node of a season table's level
// area that rolls the ball along a curve and says when it has arrived.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace kavo {

class Avatar;

class BallFocus : public engine::Node {
 public:
  static engine::Shared<BallFocus> create();
  bool init() override;

  /// Puts the node at `start` and rolls the ball from the middle through `points`, which are relative to it.
  void move(engine::Vec2 start, std::vector<engine::Vec2> points);
  /// A move from one level to another by number, which only the page's own ball makes: this one stays put.
  void move(int /*fromLevel*/, int /*toLevel*/) {}
  /// Called a moment after the ball has come to rest.
  void onMoveEnd(std::function<void()> callback) { onMoveEnd_ = std::move(callback); }

  engine::SkeletonAnimation* getBall() const { return ball_.get(); }
  Avatar* getAvatar() const { return avatar_.get(); }

  void update(float seconds) override;

 private:
  engine::Shared<engine::SkeletonAnimation> ball_;
  engine::Shared<Avatar> avatar_;
  engine::Shared<engine::Sprite> avatarFrame_;
  std::function<void()> onMoveEnd_;
};

}  // namespace kavo

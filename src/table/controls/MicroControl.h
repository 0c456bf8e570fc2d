// A ruler beside the table, dragged up or down to turn the cue by a little.
#pragma once

#include <functional>

#include "engine/scene/Sprite.h"
#include "framework/ui/controls/ViewControl.h"

namespace kavo {

enum class MicroControlType { Left = 0, Right = 1 };

/// Load the atlas "control" first.
class MicroControl : public tarvo::ViewControl {
 public:
  using OnStep = std::function<void(MicroControl* ruler, float degrees)>;

  static engine::Shared<MicroControl> create(MicroControlType type);
  bool init() override;

  void setMicroControlType(MicroControlType type);
  void setCallback(OnStep callback) { callback_ = std::move(callback); }
  float getPixelPerDegree() const { return pixelPerDegree_; }
  void setPixelPerDegree(float points) { pixelPerDegree_ = points; }
  /// The ruler on the other side, which gets out of the way while this one is dragged.
  MicroControl* getFriend() const { return friend_; }
  void setFriend(MicroControl* other) { friend_ = other; }

  /// Slides to its place beside the parent.
  void show();
  /// Slides off the screen.
  void hide();
  /// Like the two above, except that it does not undo `forceHide`.
  void show(bool on);
  void forceHide(bool hidden);

  static engine::Size rotate(engine::Size size) { return {size.height, size.width}; }

  bool onLogicBegan(const engine::Touch& touch) override;
  void onLogicMoved(const engine::Touch& touch) override;
  void onLogicEnded(const engine::Touch& touch) override;
  void onLogicCancelled(const engine::Touch& touch) override { onLogicEnded(touch); }

 private:
  void scroll(float distance);
  void setFrameForRuler();
  void slideTo(float x);
  bool isLeft() const { return microControlType_ == MicroControlType::Left; }

  MicroControlType microControlType_ = MicroControlType::Left;
  float pixelPerDegree_ = 0;
  MicroControl* friend_ = nullptr;  // has the same parent
  OnStep callback_;
  engine::Vec2 lastPoint_;
  bool forcedHidden_ = false;

  engine::Shared<engine::SpriteFrame> strip_;
  engine::Rect window_;  // the part of the strip that shows, from its top left
  engine::Sprite* ruler_ = nullptr;
  engine::Sprite* casing_ = nullptr;
};

}  // namespace kavo

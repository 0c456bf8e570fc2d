// A strip that slides in with a short message and pictures of balls, and away again. Messages take turns.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"

namespace kavo {

struct NotiInfo {
  std::string text;
  uint32_t balls = 0;  // bit i shows ball i
};

/// It is positioned by its middle, and visible only while it has a message. Leaving the scene drops them all.
class BoardNoti : public engine::Layer {
 public:
  static engine::Shared<BoardNoti> create(engine::Size size, engine::Vec2 hidePosition,
                                          engine::Vec2 showPosition);
  bool init() override;

  /// The text is shown as it is, not translated.
  void showNotify(std::string text, uint32_t balls);
  /// Starts on the next message unless one is showing.
  void showNoti();
  void hide();
  void updateData(const NotiInfo& info);
  bool isShowing() const { return showing_; }

  engine::Vec2 getShowPosition() const { return showPosition_; }
  void setShowPosition(engine::Vec2 position) { showPosition_ = position; }
  engine::Vec2 getHidePosition() const { return hidePosition_; }
  void setHidePosition(engine::Vec2 position) { hidePosition_ = position; }
  /// Kept for the owner; the strip does not draw it.
  engine::NineSliceSprite* getBackground() const { return background_.get(); }
  void setBackground(engine::Shared<engine::NineSliceSprite> background) {
    background_ = std::move(background);
  }
  engine::Label* getMessage() const { return message_.get(); }
  void setMessage(engine::Shared<engine::Label> label);
  /// Seconds that a message stays; half of it while others wait.
  float getTimeDisplay() const { return timeDisplay_; }
  void setTimeDisplay(float seconds) { timeDisplay_ = seconds; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void addIcons(uint32_t balls, float left);

  engine::Vec2 showPosition_;
  engine::Vec2 hidePosition_;
  engine::Shared<engine::NineSliceSprite> background_;
  engine::Shared<engine::Label> message_;
  std::vector<engine::Shared<engine::Sprite>> icons_;  // reused from one message to the next
  std::deque<NotiInfo> queue_;
  float timeDisplay_ = 2;
  bool showing_ = false;
};

}  // namespace kavo

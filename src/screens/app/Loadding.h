// The spinner that blocks a screen while it waits for a reply, and gives up when its time has run out.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"
#include "framework/ui/popups/BasePopup.h"

namespace tarvo {
class LocalizationLabel;
}

namespace kavo {

class Loadding : public tarvo::BasePopup {
 public:
  static engine::Shared<Loadding> create() { return engine::create<Loadding>(); }
  /// An overlay for what is not a screen; each screen has its own.
  static Loadding* getInstance();

  Loadding();
  bool init() override;

  /// Adds to the time that is left; with none at all it waits for ever. `text` is a language key. Without a
  /// parent it covers the running scene.
  void showLoadding(engine::Node* parent, const std::string& text, double seconds);
  /// The seconds until it gives up; none while it is not up, or when it was given no time and waits for ever.
  float getTimeLeft() const { return remaining_; }
  /// Moves the spinner, for this showing only.
  void setPositionLoading(engine::Vec2 position);

  bool keyBackAction() override { return true; }
  void update(float seconds) override;

  const std::function<void()>& getOnTimeOut() const { return onTimeOut_; }
  void setOnTimeOut(std::function<void()> callback) { onTimeOut_ = std::move(callback); }
  tarvo::LocalizationLabel* getMessage() const { return message_.get(); }
  void setMessage(engine::Shared<tarvo::LocalizationLabel> label);
  engine::Sprite* getProgress() const { return progress_.get(); }
  void setProgress(engine::Shared<engine::Sprite> sprite) { progress_ = std::move(sprite); }

 protected:
  ~Loadding() override;

  void manualShow() override;
  void manualHide() override;
  /// The time runs only while the overlay is in the scene.
  void onEnter() override;
  void onExit() override;

 private:
  std::function<void()> onTimeOut_;
  engine::Shared<engine::Sprite> progress_;
  engine::Shared<tarvo::LocalizationLabel> message_;
  float remaining_ = 0;  // s
};

}  // namespace kavo

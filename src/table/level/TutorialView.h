// The overlay that teaches the first level: a hand that shows how to turn the cue, pull the power bar and
// take a shot back, an arrow that bounces at a pocket, and tips in a bubble that come up one after another.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/ui/controls/ViewControl.h"
#include "table/level/Tutorial.h"

namespace engine {
class Action;
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

namespace kavo {

class BoardView;

/// Covers the visible area and is positioned by its middle. It never claims a touch, so the table below
/// gets every one. Load the atlas "tutorial_image" first.
class TutorialView : public tarvo::ViewControl {
 public:
  /// The hand's lessons, in the order they come.
  enum HandAction { kTurnCue = 1, kPullPower = 2, kShowRollback = 3, kRollbackPressed = 4 };

  /// How long each queued tip keeps the bubble before the next one comes up, in seconds.
  static constexpr float kTipSlot = 4;

  /// The hand, slide and arrow are placed by the table view's frame as it is now.
  static engine::Shared<TutorialView> create(BoardView* boardView);
  using tarvo::ViewControl::init;
  bool init(BoardView* boardView);

  BoardView* getBoardView() const { return boardView_; }
  void setBoardView(BoardView* boardView) { boardView_ = boardView; }
  int getActionIndex() const { return actionIndex_; }
  void setActionIndex(int index) { actionIndex_ = index; }

  // Tips

  /// Replaces a tip of the same id. `position` is in the overlay's coordinates.
  void addTutorial(int id, engine::Vec2 position, const std::string& text);
  void addTutorialNeedShow(int id);
  /// Starts the queue, unless it is running already: one tip now and each next one a slot later.
  void showTutorial();
  /// Nothing for an unknown tip or one shown since the last `reset`.
  void showTutorial(int id);
  void setContentTutorial(engine::Vec2 position, const std::string& text);

  // The hand

  /// False, changing nothing, when that action has been started since the last `reset`.
  bool switchAction(int action);
  /// The player turned the cue.
  void onMoveCue();
  /// The player struck: puts the hand, the slide and the arrow away.
  void onKickActionCue();
  /// Makes every action and every tip available again. The queue and what is running are left alone.
  void reset();

  void animationHandMove();
  void animationFocusHole();
  void animationHandFocus();
  void hideFocusHand(bool hide);

  void onNext() { ++actionIndex_; }
  void onPrevios() {}
  void onResultTurn(int /*unused*/, int /*unused*/) { showTutorial(1); }

  bool onLogicBegan(const engine::Touch& /*touch*/) override { return false; }

  // What the lessons are drawn with, for whoever checks them

  engine::Node* getContentArea() const { return contentArea_; }
  engine::Sprite* getSlide() const { return slide_; }
  engine::Sprite* getHand() const { return hand_; }
  engine::Sprite* getArrow() const { return arrow_; }
  const std::vector<engine::Shared<engine::Sprite>>& getFocusRings() const { return focusRings_; }
  /// Nothing until the first tip comes up.
  engine::Node* getBubble() const { return bubble_; }
  engine::NineSliceSprite* getBox() const { return box_; }
  engine::Sprite* getPointer() const { return pointer_; }
  engine::Label* getLabel() const { return label_; }
  const Tutorial* getTutorial(int id) const;
  const std::vector<int>& getNeedShow() const { return needShow_; }
  bool isBusy() const { return busy_; }

 private:
  /// Where the hand starts each stroke down the slide.
  engine::Vec2 handStrokeTop() const;
  /// At the table's top-right pocket.
  engine::Vec2 arrowPlace() const;
  void showPowerBarLesson();
  void showRollbackLesson();
  void pulseRings();
  void makeBubble();
  void keepBoxOnScreen(float pointX);

  BoardView* boardView_ = nullptr;  // the table it covers; outlives the overlay

  // Children
  engine::Node* contentArea_ = nullptr;
  engine::Sprite* slide_ = nullptr;
  engine::Sprite* hand_ = nullptr;
  engine::Sprite* arrow_ = nullptr;
  std::vector<engine::Shared<engine::Sprite>> focusRings_;  // children of the hand
  engine::Shared<engine::Action> ringPulse_;
  engine::Node* bubble_ = nullptr;
  engine::NineSliceSprite* box_ = nullptr;
  engine::Sprite* pointer_ = nullptr;
  engine::Label* label_ = nullptr;

  std::unordered_map<int, engine::Shared<Tutorial>> tutorials_;
  std::map<int, bool> doneActions_;  // the hand actions started since the last reset
  std::vector<int> needShow_;        // tips waiting, the next one first
  bool busy_ = false;                // a tip's slot is running
  int actionIndex_ = 0;              // the hand action started last
};

}  // namespace kavo

// The row of balls that a level still asks for, under the header, and the rings that mark those balls on the
// table.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace kavo {

class BoardModel;
class BoardView;

/// As wide as the screen; it is positioned by its middle.
class BallRow : public engine::Node {
 public:
  static engine::Shared<BallRow> create() { return engine::create<BallRow>(); }
  bool init() override;

  /// Where the icon of the `index`-th ball sits, in the row.
  static engine::Vec2 getPositionBall(int index);

  /// Shows `balls` from the left. With `slots`, first lays out that many empty places.
  void addBallNeedEat(const std::vector<int>& balls, int slots, bool rebuild);
  /// Rings each of `balls` that is in play, in `view`, and hides the other rings.
  void focusBall(const std::vector<int>& balls, const BoardModel& model, BoardView& view);
  /// Shows or hides every ring; hidden ones stop turning.
  void hideAllFocusBall(bool show);

  /// The icon of that ball, when the row shows it.
  engine::Sprite* iconOf(int ball) const;
  int slotCount() const;
  int ringCount() const;

 private:
  std::map<int, engine::Shared<engine::Sprite>> ballIcons_;
  std::vector<engine::Shared<engine::Sprite>> ballSlots_;   // reused
  std::vector<engine::Shared<engine::Sprite>> focusRings_;  // in the table view, reused
};

}  // namespace kavo

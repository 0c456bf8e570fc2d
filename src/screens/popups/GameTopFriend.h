// The strip of the best friends and their scores on the splash screen. It only shows; it takes no touches.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "framework/core/ZrObject.h"
#include "framework/ui/scroll/GridView.h"

namespace kavo {

class GameTopFriend : public engine::Node, public tarvo::GridViewDelegate, public tarvo::GridViewDataSource {
 public:
  /// In layout units.
  static constexpr float kWidth = 490;
  static constexpr float kHeight = 168;

  static engine::Shared<GameTopFriend> create() { return engine::create<GameTopFriend>(); }
  bool init() override;

  /// The friends of a list; anything else leaves the strip empty. The strip keeps them.
  void applyData(const tarvo::ZrObject* list);

  unsigned numberRowInGridView(tarvo::GridView* view) override;
  engine::Shared<engine::Node> cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) override;
  float heighOfRow(tarvo::GridView* view, int row) override;

  const std::vector<engine::Shared<tarvo::ZrObject>>& getFriends() const { return friends_; }
  tarvo::GridView* getGrid() const { return grid_.get(); }

 private:
  std::vector<engine::Shared<tarvo::ZrObject>> friends_;
  engine::Shared<tarvo::GridView> grid_;
};

}  // namespace kavo

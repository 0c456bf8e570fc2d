// A friend in the result popup's list: the avatar, the name, and either the friend's three stars of the
// level or a score.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "framework/core/ZrObject.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "screens/map/Avatar.h"

namespace kavo {

class FriendInviteCell : public engine::Node {
 public:
  /// In layout units; the cell is square.
  static constexpr float kSize = 161;

  static engine::Shared<FriendInviteCell> create() { return engine::create<FriendInviteCell>(); }
  bool init() override;

  /// The cell keeps the friend while it shows it.
  void applyData(engine::Shared<tarvo::ZrObject> friendRecord, bool showScore);
  /// One flag a star; a missing list changes nothing.
  void setStar(const tarvo::ZrObject* stars);
  void changeView(bool showScore);
  void hideLine(bool visible);

  const tarvo::ZrObject* getFriend() const { return friend_.get(); }
  Avatar* getAvatar() const { return avatar_.get(); }

 private:
  engine::Shared<tarvo::ZrObject> friend_;
  std::vector<engine::Shared<engine::Sprite>> smallStars_;
  engine::Shared<tarvo::LocalizationLabel> name_;
  engine::Shared<Avatar> avatar_;
  engine::Shared<engine::Sprite> avatarFrame_;
  engine::Shared<engine::Sprite> line_;
  engine::Shared<engine::Sprite> singleStar_;
  engine::Shared<tarvo::LocalizationLabel> score_;
};

}  // namespace kavo

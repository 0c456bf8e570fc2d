// A player's round picture at a table for several: a button, with a flag under it for the host of the table
// or for a player who is ready, and the pulsing pictures of a seat that is free.
#pragma once

#include "engine/scene/StencilClip.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/ImageView.h"

namespace tarvo {
class ZrObject;
}

namespace kavo {

class AvatarInGame : public tarvo::Button {
 public:
  /// The round window that the picture shows through, in layout units.
  static constexpr float kWindowDiameter = 88;
  /// Nothing when a picture is missing; the table's atlas "ingame_image" holds them.
  static engine::Shared<AvatarInGame> create();
  bool init() override;

  /// Shows the default picture, and then the player's own when `value` is a picture reference (a map with
  /// "id" and "version") and the picture arrives.
  void loadAvatar(const tarvo::ZrObject* value);
  /// A free seat to which a player may be invited.
  void setInviteState();
  /// A free seat that the player may take.
  void setSeatInState();
  void setBoss(bool boss);
  void setReady(bool ready);
  /// A player who has left keeps the seat's look until the table gives it to another.
  void setLeft(bool /*left*/) {}

  tarvo::ImageView* getImage() const { return image_.get(); }
  engine::Sprite* getFrame() const { return frame_.get(); }
  engine::Sprite* getFlag() const { return flag_.get(); }

 private:
  /// The picture swells and shrinks for ever.
  void runAnimation();
  void showFlag(bool shown, const char* picture);

  engine::Shared<tarvo::ImageView> image_;
  engine::Shared<engine::Sprite> frame_;
  engine::Shared<engine::Sprite> flag_;
};

}  // namespace kavo

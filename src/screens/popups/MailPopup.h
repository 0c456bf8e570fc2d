// The inbox: a panel that slides in from the right with the hearts that friends sent or asked for and the
// notices that a friend has passed the player. Each row's button answers its mail and takes it off the list.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "framework/core/ZrObject.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/BasePopup.h"
#include "framework/ui/scroll/GridView.h"
#include "screens/map/Avatar.h"

namespace kavo {

/// What a row asks of its list when its mail has been answered.
class DelegateMail {
 public:
  virtual void removeMail(tarvo::ZrObject* mail) = 0;

 protected:
  virtual ~DelegateMail() = default;
};

/// What a mail is about, as its "type" says.
enum class MailType { HeartSent = 1, HeartAsked = 2, Beaten = 3 };

/// One mail: the friend's picture and name, what the mail says and the button that answers it.
class MailCell : public engine::Node {
 public:
  /// In layout units.
  static constexpr float kWidth = 446;
  static constexpr float kHeight = 98;

  static engine::Shared<MailCell> create() { return engine::create<MailCell>(); }
  bool init() override;

  /// Shows the mail, which the cell keeps until it is given another. Null changes nothing.
  void applyData(engine::Shared<tarvo::ZrObject> mail);

  DelegateMail* getDelegate() const { return delegate_; }
  void setDelegate(DelegateMail* delegate) { delegate_ = delegate; }
  const tarvo::ZrObject* getMail() const { return mail_.get(); }
  int getType() const { return type_; }
  const std::string& getFriendId() const { return friendId_; }
  Avatar* getAvatar() const { return avatar_.get(); }
  tarvo::LocalizationLabel* getNameLabel() const { return name_.get(); }
  tarvo::LocalizationLabel* getMessageLabel() const { return message_.get(); }
  tarvo::Button* getButton() const { return button_.get(); }
  tarvo::LocalizationLabel* getButtonLabel() const { return buttonLabel_.get(); }

 private:
  void answer();

  engine::Shared<tarvo::ZrObject> mail_;
  int type_ = static_cast<int>(MailType::HeartSent);
  std::string friendId_;
  DelegateMail* delegate_ = nullptr;
  engine::Shared<Avatar> avatar_;
  engine::Shared<tarvo::LocalizationLabel> name_;
  engine::Shared<tarvo::LocalizationLabel> message_;
  engine::Shared<tarvo::Button> button_;
  engine::Shared<tarvo::LocalizationLabel> buttonLabel_;
};

class MailPopup : public tarvo::BasePopup,
                  public tarvo::GridViewDelegate,
                  public tarvo::GridViewDataSource,
                  public DelegateMail {
 public:
  /// The panel, in layout units.
  static constexpr float kWidth = 451;
  static constexpr float kHeight = 727;

  static engine::Shared<MailPopup> create() { return engine::create<MailPopup>(); }
  bool init() override;

  /// Shows the mail list as it is now.
  void reload();
  void removeMail(tarvo::ZrObject* mail) override;
  /// Gives the banner's place to the shell's own advertisement.
  void hideDefaultAds();

  unsigned numberRowInGridView(tarvo::GridView* view) override;
  engine::Shared<engine::Node> cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) override;
  float heighOfRow(tarvo::GridView* view, int row) override;

  tarvo::GridView* getGrid() const { return grid_.get(); }
  tarvo::Button* getBanner() const { return banner_.get(); }
  tarvo::Button* getInviteButton() const { return inviteButton_.get(); }

 protected:
  void manualShow() override;
  void manualHide() override;

 private:
  /// Where the panel is in view, and where it waits off the screen's right edge.
  engine::Vec2 shownPlace() const;
  engine::Vec2 hiddenPlace() const;
  /// The banner's box on the screen, in points.
  engine::Rect bannerBox() const;

  engine::Shared<engine::Node> panel_;
  engine::Shared<tarvo::GridView> grid_;
  engine::Shared<tarvo::Button> banner_;
  engine::Shared<tarvo::Button> inviteButton_;
};

}  // namespace kavo

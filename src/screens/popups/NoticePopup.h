// The notice centre: the service's notices, newest first, with the count of those that still ask for
// something, and the commands that a notice's button carries.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/core/ZrObject.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/ScalePopup.h"
#include "framework/ui/scroll/GridView.h"

namespace tarvo {
class Package;
}

namespace kavo {

/// One notice: its texts in full and shortened to a line, what its button does, and the heights of its row
/// folded and unfolded. Lengths are points.
class ObjectNotify : public engine::RefCounted {
 public:
  /// The id that a reward notice takes; there is one at most.
  static constexpr int kRewardId = 100000;

  static engine::Shared<ObjectNotify> create(engine::Shared<tarvo::ZrObject> record);
  bool init();

  /// Sizes the unfolded row to the whole texts, and shortens them for the folded one.
  void calculatorHeightExtend();

  virtual int getId() const { return id_; }
  virtual void setId(int value) { id_ = value; }
  virtual int getType() const { return type_; }
  virtual void setType(int value) { type_ = value; }
  virtual bool getIsReward() const { return isReward_; }
  virtual void setIsReward(bool value) { isReward_ = value; }
  virtual float getWidthBtn() const { return widthBtn_; }
  virtual void setWidthBtn(float value) { widthBtn_ = value; }
  virtual const std::string& getTitleFull() const { return titleFull_; }
  virtual void setTitleFull(const std::string& value) { titleFull_ = value; }
  virtual const std::string& getTextButton() const { return textButton_; }
  virtual void setTextButton(const std::string& value) { textButton_ = value; }
  virtual const std::string& getTitleTrim() const { return titleTrim_; }
  virtual void setTitleTrim(const std::string& value) { titleTrim_ = value; }
  virtual const std::string& getContentTrim() const { return contentTrim_; }
  virtual void setContentTrim(const std::string& value) { contentTrim_ = value; }
  virtual const std::string& getContentFull() const { return contentFull_; }
  virtual void setContentFull(const std::string& value) { contentFull_ = value; }
  virtual tarvo::ZrObject* getCommand() const { return command_.get(); }
  virtual void setCommand(tarvo::ZrObject* value) { command_ = value; }
  virtual tarvo::ZrObject* getImage() const { return image_.get(); }
  virtual void setImage(tarvo::ZrObject* value) { image_ = value; }
  virtual tarvo::ZrObject* getData() const { return data_.get(); }
  virtual void setData(tarvo::ZrObject* value) { data_ = value; }
  virtual float getHeightNormalView() const { return heightNormalView_; }
  virtual void setHeightNormalView(float value) { heightNormalView_ = value; }
  virtual float getHeightExtendView() const { return heightExtendView_; }
  virtual void setHeightExtendView(float value) { heightExtendView_ = value; }
  /// 0 folded; otherwise unfolded.
  virtual int getStateView() const { return stateView_; }
  virtual void setStateView(int value) { stateView_ = value; }

  /// A reward notice whose every reward has been taken or is worth nothing.
  bool hasNothingToClaim() const;

 private:
  int id_ = -1;
  int type_ = 0;
  bool isReward_ = false;
  float widthBtn_ = 0;
  std::string titleFull_;
  std::string textButton_;
  std::string titleTrim_;
  std::string contentTrim_;
  std::string contentFull_;
  engine::Shared<tarvo::ZrObject> command_;
  engine::Shared<tarvo::ZrObject> image_;
  engine::Shared<tarvo::ZrObject> data_;
  float heightNormalView_ = 0;
  float heightExtendView_ = 0;
  int stateView_ = 1;
};

/// Hears how many notices still ask for the player's attention.
class NotifyDelegate {
 public:
  virtual void onNotifyCount(int /*count*/) {}

 protected:
  virtual ~NotifyDelegate() = default;
};

class NoticePopup : public tarvo::ScalePopup,
                    public tarvo::GridViewDelegate,
                    public tarvo::GridViewDataSource {
 public:
  /// The box, in layout units.
  static constexpr float kWidth = 925;
  static constexpr float kHeight = 665;

  static engine::Shared<NoticePopup> create() { return engine::create<NoticePopup>(); }
  bool init() override;

  /// Only in Vietnamese. A second reward notice passes its data to the first and is not listed.
  void addNotify(engine::Shared<ObjectNotify> notice);
  void removeNotify(ObjectNotify* notice);
  ObjectNotify* getNotifyById(int id) const;
  void clear();
  void reload();
  /// Newest first.
  static void sortNotify(std::vector<engine::Shared<ObjectNotify>>& list);
  /// Whether `a` comes before `b`: the higher id first.
  static bool compareNotifyById(const engine::Shared<ObjectNotify>& a, const engine::Shared<ObjectNotify>& b);
  /// The notices, less a reward that has nothing left to claim; the delegates hear it too.
  int getCount();
  /// A delegate is kept only when it is a reference-counted object.
  void addDelegate(NotifyDelegate* delegate);
  void removeDelegate(NotifyDelegate* delegate);
  /// The notice centre has no packets of its own.
  void onPacket(const tarvo::Package* /*package*/) {}
  /// Runs a notice's command and closes the centre.
  void onNavigateByCommand(const tarvo::ZrObject* command);

  float heighOfRow(tarvo::GridView* view, int row) override;
  unsigned numberRowInGridView(tarvo::GridView* view) override;
  engine::Shared<engine::Node> cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) override;

  const std::vector<engine::Shared<ObjectNotify>>& getNotices() const { return notices_; }
  tarvo::LocalizationLabel* getEmptyLabel() const { return emptyLabel_.get(); }
  tarvo::GridView* getGrid() const { return grid_.get(); }

 protected:
  void manualShow() override;
  void manualHide() override;

 private:
  struct Listener {
    NotifyDelegate* delegate;
    engine::Shared<engine::RefCounted> keeper;
  };

  std::vector<engine::Shared<ObjectNotify>> notices_;
  std::vector<Listener> delegates_;
  int idCounter_ = 0;
  engine::Shared<tarvo::GridView> grid_;
  engine::Shared<tarvo::LocalizationLabel> emptyLabel_;
};

}  // namespace kavo

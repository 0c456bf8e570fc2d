/*
 * Turns service records into measured notices, holds them in one list and lays that list out as
 * rows of a grid. ObjectNotify::create copies the texts and measures both row heights once, so the
 * grid's height queries only read stored numbers. Adding, removing or clearing first tells the
 * delegates the new count, then reload sorts the list and has the grid read it again. The grid
 * asks for rows by index into that same list, so a change to the list must be followed by reload.
 * init has to succeed before any of this, because reload uses the grid and the empty label
 * unchecked.
 */
#include "screens/popups/NoticePopup.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "framework/core/Text.h"
#include "framework/core/TextKeys.h"
#include "framework/native/NativeUtils.h"
#include "framework/ui/LabelFit.h"
#include "framework/ui/popups/PopupManager.h"
#include "screens/popups/PopupKit.h"
#include "services/manager/GameManager.h"

namespace kavo {
namespace {

using tarvo::fScale;

// A notice's row, in layout units.
constexpr float kButtonWidth = 134;
constexpr float kButtonPadding = 40;
constexpr float kRowWidth = 850;
// Taken off the row's width, together with the button, before the texts are wrapped.
constexpr float kTextMargins = 160;
constexpr float kNormalHeight = 125;
constexpr float kTextPadding = 60;
constexpr float kRowGap = 10;
// Height given for a row index that the list does not hold.
constexpr float kMissingRow = 140;
constexpr float kFoldedReward = 66;
constexpr float kOpenReward = 330;
constexpr float kButtonFont = 25;
constexpr float kTitleFont = 24;
constexpr float kContentFont = 20;

// The box, in layout units.
constexpr int kDimmer = 170;
constexpr engine::Vec2 kClosePlace{900, 640};
constexpr engine::Size kCloseSize{66, 66};
constexpr float kHeaderY = 580;
constexpr float kIconX = 350;
constexpr float kCaptionX = 630;
constexpr engine::Size kCaptionBox{440, 88};
constexpr float kCaptionWidth = 420;
constexpr float kTitleX = 67;
constexpr engine::Size kGridSize{850, 480};
constexpr float kGridY = 290;
constexpr engine::Color kCyan{0, 255, 255, 255};

/// What a command's "target" asks for.
enum class Target { Loading = 9, Invite = 12, Link = 13, GoldVideo = 17 };

// Each pair is a "taken" flag, where 1 means taken, and the amount of that reward.
// hasNothingToClaim walks this table, so another reward kind needs only another pair here.
constexpr const char* kRewards[][2] = {
    {"levelReceived", "levelGold"}, {"frequencyReceived", "frequencyGold"}, {"vipReceived", "vipGold"}};

/// The height of `text` in that font, wrapped at `width` points.
float wrappedHeight(const std::string& text, float size, float width) {
  // A notice without a message adds no height to its row.
  if (text.empty()) return 0;
  const auto label = engine::Label::create(text, engine::Font::system(tarvo::font::kRegular, size));
  if (!label) return 0;
  // Only the width is fixed; the height is the result being measured.
  label->setDimensions({width, 0});
  return label->textSize().height;
}

/// `text` on one line, cut to `width` points with "...".
std::string oneLine(const std::string& text, float size, float width) {
  const auto label = engine::Label::create("", engine::Font::system(tarvo::font::kRegular, size));
  if (!label) return text;
  label->setDimensions({width, 0});
  return tarvo::getStringFromLabel(label.get(), text);
}

}  // namespace

// A notice.

engine::Shared<ObjectNotify> ObjectNotify::create(engine::Shared<tarvo::ZrObject> record) {
  // Fills a notice from its record. The button text and the normal height must be set before
  // calculatorHeightExtend, which reads both.
  auto notice = engine::create<ObjectNotify>();
  if (!notice) return nullptr;
  // Taken before the record is moved into data_. The move hands over ownership and leaves the
  // object where it is, so the reference stays good for the reads below.
  const tarvo::ZrObject& fields = tarvo::ZrObject::orNull(record.get());
  notice->data_ = std::move(record);
  notice->titleFull_ = tarvo::textFormater(fields.at("title"));
  // Without "msg" the content stays an empty string, which measures as zero height.
  if (const tarvo::ZrObject* message = fields.at("msg")) notice->contentFull_ = tarvo::textFormater(message);
  notice->command_ = fields.at("command");
  notice->image_ = fields.at("image");
  notice->textButton_ = fields["buttonLabel"].asString();
  notice->heightNormalView_ = fScale(kNormalHeight);
  notice->calculatorHeightExtend();
  return notice;
}

bool ObjectNotify::init() {
  widthBtn_ = fScale(kButtonWidth);
  return true;
}

// In layout units, a button text 120 wide gives a button of 160 and leaves 850 - 160 - 160 = 530
// for the texts. Texts 90 high in all then need 90 + 60 = 150, more than the normal 125, so the
// row unfolds to 150; texts 50 high need 110 and the row keeps 125. The setters only store their
// values, so call this again after changing a text.
void ObjectNotify::calculatorHeightExtend() {
  widthBtn_ = fScale(kButtonWidth);
  if (!textButton_.empty()) {
    if (const auto label = engine::Label::create(
            textButton_, engine::Font::system(tarvo::font::kRegular, fScale(kButtonFont)))) {
      widthBtn_ = std::max(widthBtn_, label->textSize().width + fScale(kButtonPadding));
    }
  }
  // A button text wider than 650 units would make this negative, hence the floor of 0.
  const float textWidth = std::max(0.0f, fScale(kRowWidth) - widthBtn_ - fScale(kTextMargins));
  const float texts = wrappedHeight(titleFull_, fScale(kTitleFont), textWidth) +
                      wrappedHeight(contentFull_, fScale(kContentFont), textWidth);
  const float extended = texts + fScale(kTextPadding);
  heightExtendView_ = extended > heightNormalView_ ? extended : heightNormalView_;
  titleTrim_ = oneLine(titleFull_, fScale(kTitleFont), textWidth);
  contentTrim_ = oneLine(contentFull_, fScale(kContentFont), textWidth);
}

// A missing key reads as 0, so a reward the record does not mention counts as worth nothing. For
// example, levelReceived 1 with frequencyGold 0 and no vip keys gives true. Without data the
// answer is false, and the notice stays in the count. The reward flag is not looked at here;
// callers test it first.
bool ObjectNotify::hasNothingToClaim() const {
  if (!data_) return false;
  return std::ranges::all_of(kRewards, [this](const auto& reward) {
    return data_->getIntByKey(reward[0], 0) == 1 || data_->getIntByKey(reward[1], 0) == 0;
  });
}

// The centre.

bool NoticePopup::init() {
  setCloseWhenTouchOut(true);
  kit::addDimmer(this, kDimmer);
  engine::Node* frame = kit::addFramedContent(this, "bg_notice2.png", tarvo::fScales(kWidth, kHeight));
  if (!frame) return false;
  const engine::Size size = frame->getContentSize();
  tarvo::addButton(frame, "btn_close_small.png", fScale(kClosePlace),
                   {.size = tarvo::fScales(kCloseSize), .onClick = kit::thenDismiss(this)});
  tarvo::addSprite(frame, "icon_notice.png", fScale(kIconX, kHeaderY));
  tarvo::addScale9Sprite(frame, "button_disable.png", fScale(kCaptionX, kHeaderY),
                         tarvo::fScales(kCaptionBox));
  tarvo::addLabel(frame, tarvo::textKey::kTextNotice, fScale(kTitleX, kHeaderY),
                  {.font = tarvo::font::kBold,
                   .size = fScale(45),
                   .anchor = engine::anchor::kLeft,
                   .align = engine::TextAlign::Left});
  const tarvo::LabelStyle captionStyle{.size = fScale(20),
                                       .color = kCyan,
                                       .stringCase = tarvo::StringCase::Upper,
                                       .dimensions = {fScale(kCaptionWidth), 0}};
  if (const auto caption = tarvo::addLabel(frame, tarvo::textKey::kTextNotifyCenter,
                                           fScale(kCaptionX, kHeaderY), captionStyle)) {
    kit::keepFitting(caption.get(), captionStyle, tarvo::fScales(kCaptionWidth, kCaptionBox.height));
  }
  grid_ = tarvo::GridView::create(tarvo::fScales(kGridSize));
  if (!grid_) return false;
  grid_->setPosition({size.width / 2, fScale(kGridY)});
  grid_->setDirector(tarvo::Direction::Vertical);
  grid_->setFloatPoint(engine::anchor::kTopLeft);
  grid_->setGridViewDelegate(this);
  grid_->setGridViewDataSource(this);
  frame->addChild(grid_);
  emptyLabel_ = tarvo::addLabel(frame, tarvo::textKey::kTextNotNotify, size.center(), {.size = fScale(29)});
  if (!emptyLabel_) return false;
  // Comes last because it needs both the grid and the label, and it sets the label's first
  // visibility.
  reload();
  return true;
}

// The counter moves on for a reward too, although its own number is then replaced: a plain notice,
// a reward and another plain notice get 1, 100000 and 3. Higher ids sort first, so the reward
// stays on top while the counter is below 100000.
void NoticePopup::addNotify(engine::Shared<ObjectNotify> notice) {
  if (!notice || !manager().isVietnamese()) return;
  notice->setId(++idCounter_);
  if (notice->getIsReward()) {
    notice->setId(ObjectNotify::kRewardId);
    const auto held =
        std::ranges::find_if(notices_, [](const auto& listed) { return listed->getIsReward(); });
    // The listed reward keeps its place and texts and takes only the data. Its row may change
    // between folded and open by that, so the grid must read the heights again.
    if (held != notices_.end()) {
      (*held)->setData(notice->getData());
      reload();
      return;
    }
  }
  if (std::ranges::find(notices_, notice) != notices_.end()) return;
  notices_.push_back(std::move(notice));
  getCount();
  reload();
}

// Matches by address. Erasing may drop the last reference, so the caller must not use the pointer
// afterwards unless it holds its own.
void NoticePopup::removeNotify(ObjectNotify* notice) {
  const auto found = std::ranges::find(notices_, notice, &engine::Shared<ObjectNotify>::get);
  if (found == notices_.end()) return;
  notices_.erase(found);
  getCount();
  reload();
}

// The pointer is borrowed from the list and is null when no notice has the id.
ObjectNotify* NoticePopup::getNotifyById(int id) const {
  const auto found =
      std::ranges::find_if(notices_, [id](const auto& notice) { return notice->getId() == id; });
  return found == notices_.end() ? nullptr : found->get();
}

void NoticePopup::clear() {
  notices_.clear();
  getCount();
  reload();
}

void NoticePopup::reload() {
  // Sorting comes before reloadData, which makes the grid ask for heights by position.
  sortNotify(notices_);
  grid_->reloadData();
  emptyLabel_->setVisible(notices_.empty());
}

void NoticePopup::sortNotify(std::vector<engine::Shared<ObjectNotify>>& list) {
  std::ranges::stable_sort(list, compareNotifyById);
}

// Strictly greater, as a sort needs: equal ids compare false both ways, and the stable sort keeps
// their order.
bool NoticePopup::compareNotifyById(const engine::Shared<ObjectNotify>& a,
                                    const engine::Shared<ObjectNotify>& b) {
  return a->getId() > b->getId();
}

// More than a getter, since every call also notifies the delegates. Four notices, one of them a
// reward already taken in full, give 3.
int NoticePopup::getCount() {
  int count = static_cast<int>(notices_.size());
  // Only one reward notice is taken off, should the list ever hold two.
  if (std::ranges::any_of(
          notices_, [](const auto& notice) { return notice->getIsReward() && notice->hasNothingToClaim(); }))
    --count;
  // A delegate may take itself off the list as it hears the count.
  const std::vector<Listener> listeners = delegates_;
  // The copied entries hold references as well, so a delegate removed during the round stays alive
  // and still hears this count.
  for (const Listener& listener : listeners) listener.delegate->onNotifyCount(count);
  return count;
}

// The list shares ownership, so a delegate lives at least until it is removed. Null or an object
// that is not reference-counted is ignored, and one added twice is called twice.
void NoticePopup::addDelegate(NotifyDelegate* delegate) {
  auto* counted = dynamic_cast<engine::RefCounted*>(delegate);
  if (!counted) return;
  delegates_.push_back({delegate, counted});
}

void NoticePopup::removeDelegate(NotifyDelegate* delegate) {
  const auto found = std::ranges::find(delegates_, delegate, &Listener::delegate);
  if (found != delegates_.end()) delegates_.erase(found);
}

// The centre closes whatever the command was, even a null one. A missing or unknown target matches
// no case and only closes it.
void NoticePopup::onNavigateByCommand(const tarvo::ZrObject* command) {
  // Hiding may release the last outside reference, so this one keeps the object until the method
  // returns.
  const engine::Shared<NoticePopup> alive = this;
  if (command) {
    const std::string extra = command->getStringByKey("extra");
    GameManager& game = manager();
    switch (static_cast<Target>(command->getIntByKey("target", 0))) {
      case Target::Loading:
        if (!extra.empty()) game.showLoadding(GameManager::kReplySeconds);
        break;
      case Target::Invite:
        tarvo::NativeUtils::getInstance()->inviteFriends();
        break;
      case Target::Link:
        if (!extra.empty()) tarvo::NativeUtils::getInstance()->openUrl(extra);
        break;
      case Target::GoldVideo:
        if (game.getGoldAds() > 0 && game.getEnableAds()) game.showLoadding(GameManager::kReplySeconds);
        break;
    }
  }
  tarvo::PopupManager::getInstanse()->hidePopup(this);
}

void NoticePopup::manualShow() { ScalePopup::manualShow(); }

void NoticePopup::manualHide() {
  // Delegates hear the current count on each hide, before the base class hides the box.
  getCount();
  ScalePopup::manualHide();
}

// Plain rows have heights already in points, so only the gap is scaled: a folded row of 125 units
// takes 135. New notices start unfolded, as their state begins at 1.
float NoticePopup::heighOfRow(tarvo::GridView* /*view*/, int row) {
  const auto index = static_cast<size_t>(row);
  if (row < 0 || index >= notices_.size()) return fScale(kMissingRow);
  const ObjectNotify& notice = *notices_[index];
  if (notice.getIsReward()) {
    return fScale(notice.getData() && notice.hasNothingToClaim() ? kFoldedReward : kOpenReward);
  }
  return (notice.getStateView() != 0 ? notice.getHeightExtendView() : notice.getHeightNormalView()) +
         fScale(kRowGap);
}

unsigned NoticePopup::numberRowInGridView(tarvo::GridView* /*view*/) {
  return static_cast<unsigned>(notices_.size());
}

engine::Shared<engine::Node> NoticePopup::cellForPosition(tarvo::GridView* /*view*/,
                                                          tarvo::IndexPath /*path*/) {
  // The centre keeps its rows' places and heights; it draws no row of its own.
  return nullptr;
}

}  // namespace kavo

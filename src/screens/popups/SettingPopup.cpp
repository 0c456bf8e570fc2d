/*
 * Builds the settings box once in init() and afterwards only changes what its controls show. The
 * stored settings are the shared state: a switch or the account button writes there first, and the
 * picture is then chosen from the value read back. init() fills the box with placeholder texts, so
 * applyData() has to run to show the real language, id and switch states. The later methods use
 * the controls without null checks and therefore rely on init() having returned true.
 */
#include "screens/popups/SettingPopup.h"

#include "framework/core/Format.h"
#include "framework/native/NativeUtils.h"
#include "screens/popups/ExitgamePopup.h"
#include "screens/popups/PopupKit.h"
#include "services/api/ApiRequester.h"
#include "services/manager/GameManager.h"

namespace kavo {
namespace {

using tarvo::fScale;

// Layout units.
constexpr engine::Size kFrameSize{847, 623};
constexpr engine::Size kBoxSize{341, 85};  // a switch row, the language and the id
constexpr engine::Size kSwitchSize{147, 92};
constexpr engine::Size kWideButtonSize{352, 92};
// The two column centres lie 366 units apart, which leaves a gap of 25 between boxes 341 wide.
constexpr float kColumn = 183;  // from the middle to either column's middle
// Rows are measured up from the frame's bottom edge. The upper three are 107 apart, so boxes 85
// high have 22 between them.
constexpr float kTopRow = 459;
constexpr float kMiddleRow = 352;
constexpr float kBottomRow = 245;
constexpr float kExitRow = 119;
constexpr float kRowTextX = 30;
constexpr float kRowTextSize = 30;
constexpr float kButtonTextSize = 36;
constexpr float kTitleWidth = 300;  // between the ornaments of the title bar

constexpr char kBox[] = "setting_bg_bt.png";
constexpr char kWideButton[] = "setting_bt_2.png";
constexpr char kFriendsEnabled[] = "fbEnable";
constexpr engine::Color kDisabledTint{128, 128, 128};

// Dereferences the manager's settings without a check, so they must exist before the popup reads
// or writes a value.
Setting& settings() { return *manager().getSetting(); }
bool isConnected() { return settings().getAsInt(kFriendsEnabled) != 0; }
/// A selected switch shows "off": its setting is anything but on.
bool showsOff(std::string_view key) { return settings().getAsInt(key) != 1; }

// With the left anchor, a row's x is where its text begins, whatever the length of the
// translation.
tarvo::LabelStyle rowStyle() {
  return {.size = fScale(kRowTextSize), .anchor = engine::anchor::kLeft, .align = engine::TextAlign::Left};
}

}  // namespace

// The frame comes first because the other controls are its children and are placed from its
// measured width and height. A missing frame ends the build at once.
bool SettingPopup::init() {
  kit::addDimmer(this);
  frame_ = kit::addFramedContent(this, "setting_bg.png", tarvo::fScales(kFrameSize));
  if (!frame_) return false;
  const float w = frame_->width();
  const float h = frame_->height();
  closeButton_ = kit::addCloseButton(this, frame_.get(), {w - fScale(10), h - fScale(10)});
  const tarvo::LabelStyle titleStyle{.size = fScale(39), .stringCase = tarvo::StringCase::Upper};
  if (const auto title = tarvo::addLabel(frame_, "setting", {w / 2, h - fScale(70)}, titleStyle)) {
    kit::keepFitting(title.get(), titleStyle, {fScale(kTitleWidth), 0});
  }

  const float left = w / 2 - fScale(kColumn);
  const float right = w / 2 + fScale(kColumn);
  soundSwitch_ = addSettingSwitch("setting_sound", "sound", {left, fScale(kTopRow)});
  vibrateSwitch_ = addSettingSwitch("setting_vibrate", "vibrate", {left, fScale(kMiddleRow)});
  noticeSwitch_ = addSettingSwitch("text_notice", "notify", {right, fScale(kMiddleRow)});
  // The build methods return nothing; on failure they leave their members empty, which the final
  // check catches.
  buildLanguageBox({right, fScale(kTopRow)});
  buildIdBox({right, fScale(kBottomRow)});
  buildFacebookButton({left, fScale(kBottomRow)});
  exitButton_ = kit::addTextButton(frame_.get(), {.picture = kWideButton,
                                                  .position = {w / 2, fScale(kExitRow)},
                                                  .size = tarvo::fScales(kWideButtonSize),
                                                  .caption = "text_exit_game",
                                                  .style = {.size = fScale(kButtonTextSize)},
                                                  .onClick = [this] { onExitGame(); }});
  // The title is not required, as no later method touches it. The flag, the labels, the switches
  // and the account button are, because applyData() and manualShow() dereference them.
  return closeButton_ && soundSwitch_ && vibrateSwitch_ && noticeSwitch_ && flag_ && languageLabel_ &&
         idLabel_ && facebookButton_ && facebookLabel_ && exitButton_;
}

// Returns null if the box or the switch cannot be made, which makes init() fail; a missing row
// name is tolerated.
engine::Shared<tarvo::Button> SettingPopup::addSettingSwitch(std::string_view labelKey, std::string_view key,
                                                             engine::Vec2 position) {
  const auto row = tarvo::addScale9Sprite(frame_, kBox, position, tarvo::fScales(kBoxSize));
  if (!row) return nullptr;
  const engine::Size switchSize = tarvo::fScales(kSwitchSize);
  const engine::Vec2 switchPlace{row->width() - fScale(74), row->height() / 2};
  if (const auto label =
          tarvo::addLabel(row, std::string(labelKey), {fScale(kRowTextX), row->height() / 2}, rowStyle())) {
    // The name may run from its left margin to 8 units before the switch. In layout units the
    // switch is centred at 341 - 74 = 267 and starts at 193.5, so the text gets 193.5 - 38 = 155.5
    // and ends at 185.5.
    kit::keepFitting(label.get(), rowStyle(),
                     {switchPlace.x - switchSize.width / 2 - fScale(kRowTextX + 8), 0});
  }
  auto button = tarvo::addButton(row, "setting_bt_on.png", switchPlace, {.size = switchSize});
  if (!button) return nullptr;
  button->setBackgroundImage("setting_bt_off.png", tarvo::ControlState::Selected);
  // The handler belongs to the button, so it captures a plain pointer; a counted one would make
  // the button own itself and never be freed. The key is copied because the view passed in may not
  // last until a press.
  button->setOnClick([button = button.get(), key = std::string(key)] {
    // A stored 0 becomes 1 and anything else becomes 0. The picture follows from the stored
    // result: after 0 turns to 1, showsOff() is false and the "on" picture appears.
    settings().set(key, settings().getAsInt(key) == 0 ? 1 : 0);
    button->changeSelect(showsOff(key));
  });
  return button;
}

void SettingPopup::buildLanguageBox(engine::Vec2 position) {
  const auto box = tarvo::addScale9Sprite(frame_, kBox, position, tarvo::fScales(kBoxSize));
  if (!box) return;
  flag_ = tarvo::addSprite(box, "splash_en.png", {fScale(48), box->height() / 2});
  const tarvo::LabelStyle style{.size = fScale(kRowTextSize)};
  languageLabel_ = tarvo::addLabel(box, "English", {fScale(166), box->height() / 2}, style);
  if (languageLabel_) kit::keepFitting(languageLabel_.get(), style, {fScale(150), 0});
}

void SettingPopup::buildIdBox(engine::Vec2 position) {
  const auto box = tarvo::addScale9Sprite(frame_, kBox, position, tarvo::fScales(kBoxSize));
  if (!box) return;
  const tarvo::LabelStyle style{
      .size = fScale(29), .anchor = engine::anchor::kLeft, .align = engine::TextAlign::Left};
  idLabel_ = tarvo::addLabel(box, "ID: 12345", {fScale(28), box->height() / 2}, style);
  // The text starts at 28 and keeps 20 free on the right: 341 - 48 = 293 units.
  if (idLabel_) kit::keepFitting(idLabel_.get(), style, {box->width() - fScale(28 + 20), 0});
}

void SettingPopup::buildFacebookButton(engine::Vec2 position) {
  const engine::Size size = tarvo::fScales(kWideButtonSize);
  facebookButton_ = tarvo::addButtonScale9(frame_, kWideButton, position,
                                           {.size = size, .onClick = [this] { onFacebook(); }});
  if (!facebookButton_) return;
  // The Selected picture stands for "not connected"; showFacebookState() picks between the two.
  facebookButton_->setBackgroundImage("setting_bt_3.png", tarvo::ControlState::Selected);
  tarvo::addSprite(facebookButton_, "setting_bt_f.png", fScale(63, 29));
  const tarvo::LabelStyle style{.size = fScale(kButtonTextSize)};
  // The caption sits 25 units right of the middle to make room for the icon, and is held to 352 -
  // 126 = 226 units.
  facebookLabel_ = tarvo::addLabel(facebookButton_, "text_connect_fb",
                                   {size.width / 2 + fScale(25), size.height / 2}, style);
  // Between the icon and the button's right edge.
  if (facebookLabel_) kit::keepFitting(facebookLabel_.get(), style, {size.width - fScale(2 * 63), 0});
}

// Reads everything afresh from the manager and the settings, so it can be called again whenever
// they change.
void SettingPopup::applyData() {
  soundSwitch_->changeSelect(showsOff("sound"));
  vibrateSwitch_->changeSelect(showsOff("vibrate"));
  noticeSwitch_->changeSelect(showsOff("notify"));
  // Two languages are known here: anything other than kEnglish gets the Vietnamese flag and name.
  const bool english = manager().getLanguage() == GameManager::kEnglish;
  flag_->setPicture(english ? "splash_en.png" : "splash_vi.png");
  languageLabel_->setKeyText(english ? "English" : "text_vietnamese");
  showFacebookState();
  // The finished text goes in through setKeyText() so that the label's updater fits it to the box;
  // a long id gets a smaller font.
  idLabel_->setKeyText(tarvo::formatText("ID: %s", manager().getUserInfo()->getUserId()));
}

void SettingPopup::setStateFB(bool connected) {
  // Stored first, because showFacebookState() reads the setting back.
  settings().set(kFriendsEnabled, connected ? 1 : 0);
  showFacebookState();
}

void SettingPopup::showFacebookState() {
  const bool connected = isConnected();
  facebookLabel_->setKeyText(connected ? "text_disconnect_fb" : "text_connect_fb");
  // Selection is the reverse of the connection, matching the pictures set in
  // buildFacebookButton().
  facebookButton_->changeSelect(!connected);
}

void SettingPopup::manualShow() {
  ScalePopup::manualShow();
  // Leaving the account would take the player off the table in the middle of a level.
  const bool onTable = manager().shownTable() != nullptr;
  // Decided at each showing rather than in init(), since the same popup can be opened both on and
  // off the table.
  facebookButton_->enable(!onTable);
  // White takes away the grey left by an earlier showing on the table.
  tarvo::changeColorEffect(facebookButton_, onTable ? kDisabledTint : engine::color::kWhite);
}

void SettingPopup::manualHide() { ScalePopup::manualHide(); }

void SettingPopup::onFacebook() {
  if (settings().getAsInt(kFriendsEnabled) == 1) {
    ApiRequester::getInstance()->disconnectFb();
    settings().set(kFriendsEnabled, 0);
    manager().gotoMapScreen();
  } else {
    // The login's reply tells the popup how it went.
    tarvo::NativeUtils::getInstance()->facebookLogin();
  }
  // After a disconnect this shows the new state at once. A login request stores nothing here, so
  // the button goes on offering to connect until setStateFB(true) is called.
  showFacebookState();
}

void SettingPopup::onExitGame() {
  // Holds the popup until the method ends, so that dismiss() still has a live object if one of the
  // calls before it lets go of the popup.
  const engine::Shared<SettingPopup> self = this;
  manager().getUserInfo()->saveHeart();
  GameManager::remindNotifyHeart();
  // Without an exit popup this one still closes.
  if (ExitgamePopup* exit = manager().exitPopup()) exit->showPopup();
  dismiss();
}

}  // namespace kavo

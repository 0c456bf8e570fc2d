/*
 * Asks whether to leave, with a banner linking to the store on the left and the logo, question and
 * answers on the right. Each showing restores that banner and asks the shell for a native
 * advertisement over the same rectangle; hideDefaultAds takes the banner away in favour of the
 * advertisement. Hiding the popup removes the advertisement too. adsAnchor_, measured in init,
 * ties the two positions together.
 */
#include "screens/popups/ExitgamePopup.h"

#include "screens/app/GameScene.h"
#include "screens/popups/PopupKit.h"
#include "screens/splash/SplashScreen.h"
#include "services/manager/GameManager.h"
#include "services/social/ManagerAds.h"

namespace kavo {
namespace {

using tarvo::fScale;
using TypeAds = ManagerAds::TypeAds;

// Layout units.
constexpr float kBannerX = 325;
constexpr float kLogoFromRight = 255;
constexpr float kLogoY = 466;
constexpr float kLogoScale = 0.65f;
constexpr float kChoiceSpread = 122;  // from the logo's middle to either button's
constexpr float kChoiceY = 117;
constexpr engine::Size kChoiceSize{316, 108};
// At 0.7 a 316-unit button is about 221 wide, less than the 244 between the two middles; at full
// size they would overlap.
constexpr float kChoiceScale = 0.7f;
constexpr float kQuestionY = 272;
constexpr float kQuestionWidth = 470;
constexpr float kQuestionHeight = 150;

}  // namespace

bool ExitgamePopup::init() {
  kit::addDimmer(this);
  const engine::Size size = tarvo::fScales(kWidth, kHeight);
  engine::Node* content = kit::addContent(this, size);
  tarvo::addScale9Sprite(content, "bg_friend.png", size.center(), size);
  const engine::Vec2 bannerPlace{fScale(kBannerX), size.height / 2};
  banner_ = tarvo::addButton(
      content, "VeviRadodi_banner.png", bannerPlace,
      {.size = tarvo::fScales(kBannerWidth, kBannerHeight), .onClick = [] { GameManager::linkToStore(); }});
  // The right column hangs on this x. In layout units it is 1111 - 255 = 856, which puts OK at
  // 734, No at 978 and the question between 621 and 1091, clear of the banner, which ends at 325 +
  // 270 = 595.
  const float logoX = size.width - fScale(kLogoFromRight);
  if (const auto logo = tarvo::addSprite(content, "Logo_kavo.png", {logoX, fScale(kLogoY)})) {
    logo->setScale(kLogoScale);
  }
  const auto choice = [&](std::string_view picture, float x, const char* caption) {
    auto button = kit::addTextButton(content, {.picture = picture,
                                               .position = {x, fScale(kChoiceY)},
                                               .size = tarvo::fScales(kChoiceSize),
                                               .caption = caption,
                                               .style = {.size = fScale(32)}});
    if (button) button->setNormalScale(kChoiceScale);
    return button;
  };
  noButton_ = choice("splash_bt1.png", logoX + fScale(kChoiceSpread), "button_no");
  okButton_ = choice("splash_bt3.png", logoX - fScale(kChoiceSpread), "text_ok");
  if (!noButton_ || !okButton_) return false;
  noButton_->setOnClick(kit::thenDismiss(this));
  okButton_->setOnClick(kit::thenDismiss(this, [this] { onOk(); }));

  const tarvo::LabelStyle questionStyle{.size = fScale(27), .dimensions = {fScale(kQuestionWidth), 0}};
  if (const auto question =
          tarvo::addLabel(content, "text_exit_game2", {logoX, fScale(kQuestionY)}, questionStyle)) {
    kit::keepFitting(question.get(), questionStyle, tarvo::fScales(kQuestionWidth, kQuestionHeight));
  }
  closeButton_ = kit::addCloseButton(this, content, {size.width - fScale(5), size.height - fScale(5)});
  // Measured once and reused at each showing, so the content must already be in its final place
  // here.
  adsAnchor_ = content->worldPoint(bannerPlace);
  return banner_ && closeButton_;
}

void ExitgamePopup::hideDefaultAds() {
  banner_->setVisible(false);
  banner_->enable(false);
}

void ExitgamePopup::manualShow() {
  ScalePopup::manualShow();
  // The popup is shown repeatedly, and an earlier advertisement may have left the banner hidden
  // and disabled.
  banner_->setVisible(true);
  banner_->enable(true);
  // The shell's advertisement goes where the banner is; the shell measures from the top of the screen.
  const engine::Size banner = tarvo::fScales(kBannerWidth, kBannerHeight);
  // Turns the banner's middle, measured from the bottom left, into a top left corner. On a screen
  // 720 high with the middle at y 360 and a banner 480 high, the top is 720 - 360 - 240 = 120.
  ManagerAds::getInstance()->showNativeAds(adsAnchor_.x - banner.width / 2,
                                           engine::visibleSize().height - adsAnchor_.y - banner.height / 2,
                                           banner.width, banner.height, TypeAds::ExitNative);
  ManagerAds::getInstance()->hideBanner();
}

void ExitgamePopup::manualHide() {
  ManagerAds::getInstance()->hideNativeAds();
  // manualShow hid the ordinary banner; it comes back only when the manager reports the map as
  // shown.
  if (manager().shownMap()) ManagerAds::getInstance()->showBanner(TypeAds::MapBanner);
  ScalePopup::manualHide();
}

void ExitgamePopup::onOk() {
  // Without a current scene, accepting changes no screen.
  if (GameScene* scene = GameScene::current()) {
    scene->showController(SplashScreen::create(), tarvo::SceneAnimationType::Fade);
  }
}

}  // namespace kavo

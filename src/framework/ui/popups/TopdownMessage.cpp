/*
 * Builds one banner that is refilled for each notice and slides between a place above the screen
 * and its top edge. updateData sets the text, clears the old picture, asks for the new one if
 * there is an address, and lays out the label to suit. The picture may arrive long after, so it is
 * matched against the current address before it is shown.
 */
#include "framework/ui/popups/TopdownMessage.h"

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "framework/resources/DownloadedPicture.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/Factories.h"
#include "framework/ui/popups/PopupManager.h"

namespace tarvo {
namespace {

using engine::Vec2;
namespace anchor = engine::anchor;

constexpr float kSlideSeconds = 0.15f;

// Layout units
constexpr engine::Size kSize{900, 100};
constexpr float kBackgroundHeight = 130;  // its top stays off the screen
constexpr Vec2 kPicturePlace{50, 50};
constexpr float kPictureWidth = 70;
constexpr Vec2 kTextBesidePicture{100, 60};
constexpr float kFontSize = 26;

Vec2 shownPlace() { return engine::visibleSize().at(anchor::kTop); }

// The content hangs from its top edge, so moving it up by its own height puts its bottom edge
// level with the top of the screen.
Vec2 hiddenPlace() { return shownPlace() + fScale(0, kSize.height); }

}  // namespace

bool TopdownMessage::init() {
  setCloseWhenTouchOut(false);
  Node* content = add(Node::create());
  content->setContentSize(fScales(kSize));
  content->setAnchor(anchor::kTop);
  content->setPosition(hiddenPlace());
  setContent(content);

  addScale9Sprite(content, "notification_bg.png", fScale(kSize.at(anchor::kBottom)),
                  fScales(kSize.width, kBackgroundHeight), anchor::kBottom);
  picture_ = addImageView(content, "", fScale(kPicturePlace), fScales(kPictureWidth, 0));
  label_ = addLabel(content, "", {},
                    {.font = PopupManager::getInstanse()->getPopupConfig().font, .size = fScale(kFontSize)});
  return static_cast<bool>(label_);
}

void TopdownMessage::updateData(const TopdownInfo& info) {
  label_->setKeyText(info.text);
  // Set even when empty, so that a late picture for the notice before no longer matches.
  pictureAddress_ = info.picture;
  // Otherwise the last notice's picture would stay up while the new one downloads.
  picture_->setSpriteFrame(nullptr);
  if (info.picture.empty()) {
    layout_ = info.detail.empty() ? Layout::TextOnly : Layout::WithDetail;
  } else {
    layout_ = Layout::WithPicture;
    fetchPicture();
  }
  layoutSubview();
}

void TopdownMessage::fetchPicture() {
  // As the request's subject the banner stays alive, but it may have gone on to the next notice.
  const auto showIfWanted = [this, address = pictureAddress_](const std::string& path, RefCounted*,
                                                              RefCounted*) {
    // If notice A is still downloading when B takes the banner, A's picture finds B's address here
    // and is dropped.
    if (address == pictureAddress_)
      picture_->setTexture(engine::textures::load(path, kLargestDownloadedSide));
  };
  ResourceManager::getInstance()->downloadResource(this, pictureAddress_, showIfWanted);
}

void TopdownMessage::layoutSubview() {
  const bool hasPicture = layout_ == Layout::WithPicture;
  picture_->setVisible(hasPicture);
  label_->setAnchor(hasPicture ? anchor::kLeft : anchor::kCenter);
  // Beside a picture the text starts at x 100; alone it is centred on 900 / 2 = 450. Both are in
  // layout units, at the same height of 60.
  label_->setPosition(fScale(hasPicture ? kTextBesidePicture.x : kSize.width / 2, kTextBesidePicture.y));
  label_->setAlignment(hasPicture ? engine::TextAlign::Left : engine::TextAlign::Center);
}

// Starts from wherever the content is: the hidden place after init or a finished hide, or partway
// if a hide was called off.
void TopdownMessage::manualShow() { animateContent(kShow, engine::act::moveTo(kSlideSeconds, shownPlace())); }

void TopdownMessage::manualHide() {
  animateContent(kHide, engine::act::moveTo(kSlideSeconds, hiddenPlace()));
}

}  // namespace tarvo

/*
 * Moves the top and bottom bars in and out, and lets an ads button take turns with the news. A
 * change of bottom content waits in nextBottomContent_ while the bar slides away, then becomes
 * bottomContent_ out of sight. setBottomBar has to come before showBottomBar, which otherwise does
 * nothing. The ads part is worked out afresh from the game manager at each video ads event.
 */
#include "screens/app/GameScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Events.h"
#include "engine/scene/View.h"
#include "framework/core/EventNames.h"
#include "framework/core/Scale.h"
#include "framework/core/Text.h"
#include "framework/ui/app/BaseManager.h"
#include "services/manager/GameManager.h"
#include "services/util/NodeUtils.h"

namespace kavo {
namespace {

namespace act = engine::act;
namespace ease = engine::ease;
using tarvo::fScale;

constexpr float kSlideSeconds = 0.25f;
constexpr float kAdsFadeSeconds = 0.3f;
constexpr float kAdsShownSeconds = 5;
// As long as the button's fade-out, so the news starts to appear just as the button is gone.
constexpr float kNewsGapSeconds = 0.3f;
constexpr int kGoldDigits = 8;

}  // namespace

// Null without a manager, and also while the manager's scene is of another type.
GameScene* GameScene::current() {
  const tarvo::BaseManager* manager = tarvo::BaseManager::getInstance();
  return manager ? dynamic_cast<GameScene*>(manager->getScene()) : nullptr;
}

bool GameScene::init() {
  if (!BaseScene::init()) return false;
  configListener_ =
      engine::events::listen(tarvo::eventName::kChangeConfig, [this](const std::any&) { updateConfig(); });
  profileListener_ =
      engine::events::listen(tarvo::eventName::kChangeProfile, [this](const std::any&) { updateProfile(); });
  videoAdsListener_ =
      engine::events::listen(tarvo::eventName::kVideoAds, [this](const std::any&) { updateAdsButton(); });
  return true;
}

void GameScene::setBottomBar(engine::Shared<engine::Node> bar,
                             engine::Shared<engine::NineSliceSprite> background) {
  bottomBar_ = std::move(bar);
  bottomBackground_ = std::move(background);
}

void GameScene::showTopbar(bool show) {
  if (!topBar_) return;
  const engine::Size visible = engine::visibleSize();
  // Hidden, the bar rests a full height and 30 units above the top edge: at scale 1, with a screen
  // 960 high and a bar of 100, it moves between 946 and 1090.
  const float y = show ? visible.height - fScale(14) : visible.height + topBar_->height() + fScale(30);
  // A slide still under way is dropped, so that two moves never pull the bar at once; the new one
  // starts from wherever the bar is.
  topBar_->stopActions();
  topBar_->run(act::moveTo(kSlideSeconds, {visible.width / 2, y}));
}

// The copy keeps the content alive while it is added, whatever the callbacks do with the caller's hold.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void GameScene::showBottomBar(engine::Shared<engine::Node> content, const std::string& frameName) {
  if (!bottomBar_) return;
  const engine::Size visible = engine::visibleSize();
  // This also cancels a swap that has not happened yet. The content that waited for it would stay
  // in the bar as a hidden child, so it is taken out next.
  bottomBar_->stopActions();
  if (nextBottomContent_) nextBottomContent_->removeFromParent();
  nextBottomContent_ = nullptr;
  if (content && content != bottomContent_) {
    content->setAnchor(engine::anchor::kBottom);
    content->setPosition({visible.width / 2, 0});
    // The old content is still on view while the bar slides down; swapBottomContent reveals the
    // new one below the screen edge.
    content->setVisible(false);
    bottomBar_->addChild(content);
    nextBottomContent_ = content;
  }

  const engine::Vec2 away{visible.width / 2, -bottomBar_->height() - fScale(10)};
  // The frame name is copied because the call runs a quarter of a second later, when the caller's
  // string may be gone.
  auto swap = act::call([this, frameName] { swapBottomContent(frameName); });
  if (content) {
    bottomBar_->run(act::sequence(
        {act::moveTo(kSlideSeconds, away), swap, act::moveTo(kSlideSeconds, {visible.width / 2, 0})}));
  } else {
    // With no content to show, the bar stays below the screen.
    bottomBar_->run(act::sequence({act::moveTo(kSlideSeconds, away), swap}));
  }
}

void GameScene::swapBottomContent(const std::string& frameName) {
  if (nextBottomContent_ == bottomContent_) {
    nextBottomContent_ = nullptr;
    return;
  }
  if (bottomContent_) bottomContent_->removeFromParent();
  // Emptying the waiting slot matters: the next showBottomBar removes whatever it finds there,
  // which would be the content now on view.
  bottomContent_ = std::exchange(nextBottomContent_, nullptr);
  if (!bottomContent_) return;
  bottomContent_->setVisible(true);
  const engine::Size size{bottomBar_->width(), bottomContent_->height()};
  bottomBar_->setContentSize(size);
  if (bottomBackground_) {
    changeFrameImage(bottomBackground_.get(), frameName);
    bottomBackground_->setContentSize(size);
  }
}

void GameScene::updateAdsButton() {
  if (!ads_.button || !ads_.news) return;
  const GameManager& game = manager();
  // With no gold to give, or during the pause after a video, only the news shows. The loop may
  // have been stopped halfway through a fade or while the news was hidden, so visibility and
  // opacity are both put back.
  if (game.getGoldAds() == 0 || !game.getEnableAds()) {
    ads_.news->stopActions();
    ads_.button->setVisible(false);
    ads_.button->setOpacity(255);
    ads_.news->setVisible(true);
    ads_.news->setOpacity(255);
    return;
  }
  ads_.button->setVisible(true);
  // Transparent at first, as the news is still showing; the loop fades the button in once the news
  // has gone.
  ads_.button->setOpacity(0);
  if (ads_.gold) {
    ads_.gold->setString("+" + tarvo::moneyFormater(static_cast<uint32_t>(game.getGoldAds()), kGoldDigits));
    // Placed after the text is set, since the label's right edge moves with the length of the
    // amount.
    if (ads_.icon) ads_.icon->setPosition({ads_.gold->boundingBox().right() + fScale(25), fScale(36)});
  }
  alternateAdsAndNews();
}

void GameScene::alternateAdsAndNews() {
  // Shared, so the button lives as long as the loop that uses it. The news runs the loop itself,
  // and a shared hold there would keep it alive through its own action.
  const engine::Shared<engine::Node> button = ads_.button;
  engine::Node* news = ads_.news.get();  // the actions are its own
  ads_.news->stopActions();
  ads_.news->run(act::forever(act::sequence({
      act::fadeOut(kAdsFadeSeconds, ease::sineOut),
      act::hide(),
      act::call([button] {
        button->setVisible(true);
        button->run(act::fadeIn(kAdsFadeSeconds, ease::sineIn));
      }),
      act::wait(kAdsShownSeconds),
      act::call([button, news] {
        button->run(act::sequence({act::fadeOut(kAdsFadeSeconds, ease::sineOut), act::hide()}));
        // Still fully transparent here; it has to be unhidden for the fade-in after the gap to be
        // seen.
        news->setVisible(true);
      }),
      act::wait(kNewsGapSeconds),
      act::fadeIn(kAdsFadeSeconds, ease::sineIn),
      act::wait(kAdsShownSeconds),
  })));
}

}  // namespace kavo

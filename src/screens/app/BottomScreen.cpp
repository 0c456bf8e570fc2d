/*
 * Builds the backdrop of a menu screen and its bar of tabs. createBottomBar makes the strip, hooks
 * its change callback to onBottomBarAction, fills it through addTab and focuses the first tab. The
 * strip stays in indicator_, which both focus calls work on, so they do nothing until a bar has
 * been built.
 */
#include "screens/app/BottomScreen.h"

#include "framework/ui/Factories.h"

namespace kavo {
namespace {

using tarvo::fScale;
using tarvo::fScales;

constexpr engine::Color kVeilColor{141, 49, 196};
constexpr uint8_t kVeilOpacity = 200;
constexpr float kBarHeight = 112;  // layout units
constexpr float kTabSpacing = 25;  // layout units between tabs

}  // namespace

bool BottomScreen::init() {
  if (!BaseScreen::init()) return false;
  addBackground("home_bg.jpg");
  const engine::Size screen = engine::visibleSize();
  // At opacity 200 of 255 the tint covers about 78% of the picture beneath. Without the sprite the
  // background simply stays untinted.
  if (const auto veil = tarvo::addScale9Sprite(this, "bg_loop.png", screen.center(), screen)) {
    veil->setOpacity(kVeilOpacity);
    veil->setColor(kVeilColor);
  }
  return true;
}

engine::Shared<engine::Node> BottomScreen::createBottomBar(const std::vector<Tab>& tabs) {
  const float w = engine::visibleSize().width;
  auto bar = engine::Node::create();
  bar->setAnchor(engine::anchor::kTop);
  bar->setContentSize({w, fScale(kBarHeight)});

  tarvo::addScale9Sprite(bar, "bottombar_separate.png", fScale(132, 47), fScales(5, 96));
  // Clipped: a tab scrolled out of the strip would lie under the back button, and could not be touched
  // there either, since the strip drops touches outside itself.
  indicator_ = tarvo::ButtonIndicator::addIndicator(bar.get(), {w - fScale(150), fScale(88)},
                                                    {(w + fScale(120)) / 2, fScale(48)},
                                                    tarvo::Direction::Horizontal, fScale(kTabSpacing), true);
  // Hooked before the first tab is focused below, so a subclass can get onBottomBarAction before
  // it has been handed the bar. The callback holds a bare pointer to this screen, which must
  // outlive the strip.
  indicator_->setOnchange([this](tarvo::Button* button) { onBottomBarAction(button, button->tag()); });
  tarvo::addButton(
      bar, "splash_small_back.png", fScale(67, 48),
      {.size = fScales(66, 66), .effect = tarvo::ButtonEffect::Zoom, .onClick = [this] { keyBackAction(); }});

  for (const Tab& tab : tabs) {
    if (auto button = addTab(tab)) indicator_->addButton(std::move(button));
  }
  indicator_->numberPage(static_cast<unsigned>(tabs.size()));
  if (!tabs.empty()) focusButtonByCommand(0);
  return bar;
}

// The button has no parent until the strip takes it. Null when the button could not be made, and
// the caller then skips that tab.
engine::Shared<tarvo::Button> BottomScreen::addTab(const Tab& tab) {
  auto button = tarvo::addButtonScale9(nullptr, "button_disable.png", {},
                                       {.size = fScales(275, 88), .effect = tarvo::ButtonEffect::Zoom});
  if (!button) return nullptr;
  button->setBackgroundImage("button_focus.png", tarvo::ControlState::Selected);
  button->setTag(tab.second);
  tarvo::addLabel(button, tab.first, tarvo::middleOf(button), {.size = fScale(30)});
  return button;
}

// The index is a place counted from 0, not a tag: with Play tagged 1 and Shop tagged 2, index 1 is
// Shop.
void BottomScreen::focusButtonByCommand(int index) {
  if (!indicator_) return;
  indicator_->setCenter(index);
  const auto& buttons = indicator_->getButtons();
  if (index >= 0 && index < static_cast<int>(buttons.size())) indicator_->setFocus(buttons[index].get());
}

void BottomScreen::focusButtonByKey(int tag) {
  if (!indicator_) return;
  // A copy: a tab's action may change the bar.
  const auto buttons = indicator_->getButtons();
  // There is no early exit, so when tabs share a tag the last of them ends up in the middle.
  for (const auto& button : buttons) {
    if (button->tag() != tag) continue;
    indicator_->setCenter(button.get());
    indicator_->setFocus(button.get());
  }
}

}  // namespace kavo

/*
 * Builds the parts of a popup inside the tarvo::BasePopup that the caller passes in, and keeps no
 * state of its own. The content helpers centre a box on the screen and hand it to the popup
 * through adopt(), while the close button ends the popup through thenDismiss(). Labels shrink by
 * one path: keepFitting() installs an updater on the label, and that updater calls fitText(),
 * which sets the font anew and so replaces a font set on the label by hand.
 */
#include "screens/popups/PopupKit.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "services/util/NodeUtils.h"

namespace kavo::kit {
namespace {

constexpr char kCaption[] = "caption";
constexpr uint32_t kBlack = 0x000000;
constexpr engine::Size kCloseButtonSize{74, 74};  // layout units
constexpr float kCaptionMargin = 16;              // layout units, at either end of a button's caption
/// No text is made smaller than this, in points; past it the text is left to overflow.
constexpr float kSmallestFont = 10;
/// How much smaller each try makes a text that does not fit.
constexpr float kShrinkStep = 0.92f;

// The raw pointer is taken before the move empties `content`; it owns nothing. Null content leaves
// the popup as it was and comes back as null, so callers have to check the result.
engine::Node* adopt(tarvo::BasePopup* popup, engine::Shared<engine::Node> content) {
  if (!content) return nullptr;
  engine::Node* adopted = content.get();
  popup->setContent(std::move(content));
  popup->swallows(true);
  return adopted;
}

// A side of 0 or less passes untested: a box of {320, 0} checks the width alone.
bool fits(const engine::Label* label, engine::Size box) {
  const engine::Size text = label->textSize();
  return (box.width <= 0 || text.width <= box.width) && (box.height <= 0 || text.height <= box.height);
}

}  // namespace

void addDimmer(tarvo::BasePopup* popup, int opacity) {
  const engine::Size screen = engine::visibleSize();
  addColorBg(popup, kBlack, opacity, screen, screen.center())->setZOrder(-1);
}

engine::Node* addContent(tarvo::BasePopup* popup, engine::Size size) {
  auto content = engine::Node::create();
  content->setContentSize(size);
  content->setAnchor(engine::anchor::kCenter);
  content->setPosition(engine::visibleSize().center());
  popup->addChild(content);
  return adopt(popup, std::move(content));
}

engine::Node* addFramedContent(tarvo::BasePopup* popup, std::string_view picture, engine::Size size) {
  return adopt(popup, tarvo::addScale9Sprite(popup, picture, engine::visibleSize().center(), size));
}

// The closure holds a plain pointer, so a button inside the popup does not keep its own popup
// alive. The counted reference is taken for the length of the call, because dismiss() still needs
// the popup after `step` has run. Without a step the closure just dismisses.
std::function<void()> thenDismiss(tarvo::BasePopup* popup, std::function<void()> step) {
  return [popup, step = std::move(step)] {
    const engine::Shared<tarvo::BasePopup> alive = popup;
    if (const auto run = step) run();
    popup->dismiss();
  };
}

engine::Shared<tarvo::Button> addCloseButton(tarvo::BasePopup* popup, engine::Node* box,
                                             engine::Vec2 position, std::function<void()> step) {
  return tarvo::addButton(
      box, "setting_bt_close.png", position,
      {.size = tarvo::fScales(kCloseButtonSize), .onClick = thenDismiss(popup, std::move(step))});
}

engine::Shared<tarvo::Button> addTextButton(engine::Node* parent, const TextButton& button) {
  auto made = tarvo::addButtonScale9(parent, button.picture, button.position,
                                     {.size = button.size, .onClick = button.onClick});
  if (!made) return nullptr;
  if (const auto caption = tarvo::addLabel(made, button.caption, tarvo::middleOf(made), button.style)) {
    // captionOf() finds the label by this name.
    caption->setName(kCaption);
    // A long translation gets a smaller font rather than spilling over the button's edges.
    keepFitting(caption.get(), button.style, {button.size.width - 2 * tarvo::fScale(kCaptionMargin), 0});
  }
  return made;
}

tarvo::LocalizationLabel* captionOf(tarvo::Button* button) {
  // Null comes back for a null button, and also when the child of that name is not a
  // LocalizationLabel.
  return button ? dynamic_cast<tarvo::LocalizationLabel*>(button->childByName(kCaption)) : nullptr;
}

// Each call starts again from the full size, so a short text regains its large font after a long
// one. From 12 points the tries are 11.04 and 10.16; the next would be 9.34, below kSmallestFont,
// so the loop stops at 10.16 even if the text is still too big. A `size` already under the minimum
// is used as it is.
void fitText(engine::Label* label, std::string_view font, float size, engine::Size box) {
  label->setFont(engine::Font::system(font, size));
  for (float tried = size; !fits(label, box) && tried * kShrinkStep >= kSmallestFont;) {
    tried *= kShrinkStep;
    label->setFont(engine::Font::system(font, tried));
  }
}

void keepFitting(tarvo::LocalizationLabel* label, const tarvo::LabelStyle& style, engine::Size box,
                 std::function<std::string()> compose) {
  // Noted before `compose` is moved into the updater, since a moved-from function cannot be relied
  // on to tell whether it was set.
  const bool composed = static_cast<bool>(compose);
  // The updater outlives this call, so it owns a copy of the font's name instead of referring to
  // `style`.
  label->setUpdateText([font = std::string(style.font), size = style.size, box,
                        compose = std::move(compose)](tarvo::LocalizationLabel* self) {
    // The new string has to be in place before fitText(), which measures the text the label holds.
    if (compose) self->setString(compose());
    fitText(self, font, size, box);
  });
  if (composed) {
    label->setKeyText("");
  } else {
    label->updateText();
  }
}

}  // namespace kavo::kit

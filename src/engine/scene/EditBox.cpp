/*
 * Keeps one line of typed text and shows it through a label that the box draws itself, clipped to
 * its own size. A tap that ends inside opens the keyboard and subscribes the box to the text and
 * keys of `Input`; each edit then passes through `onKeyboardEdit` to `setText` and the delegate.
 * Changes of text or style end in `showText`, those of state, size or background in `needsLayout`,
 * which calls it too. The boxes share one pointer to whichever has the keyboard.
 */
#include "engine/scene/EditBox.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"

namespace engine {
namespace {

constexpr float kFontShareOfHeight = 0.6f;
constexpr float kCaretWidth = 2;  // pt
constexpr char32_t kPasswordDot = U'\u2022';

// Not owning, so it must be cleared before the box dies; the destructor and `onExit` see to that
// through `closeKeyboard`.
EditBox* boxWithKeyboard = nullptr;

// Drops the code points below the space, line feeds and tabs among them, which keeps the text on
// one line.
std::string withoutControlCharacters(std::string_view text) {
  std::u32string letters = utf8::toUtf32(text).text;
  std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
  return utf8::fromUtf32(letters).text;
}

}  // namespace

EditBox::EditBox() : label_(make<Label>()) {
  setAnchor(anchor::kCenter);
  label_->setAnchor(anchor::kLeft);
  touches_.swallows = true;
  touches_.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
  touches_.onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
  touches_.onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
  touches_.onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
  touches_.attach(*this);
}

EditBox::~EditBox() { closeKeyboard(); }

Shared<EditBox> EditBox::create(Size size, Shared<NineSliceSprite> background) {
  auto box = make<EditBox>();
  return box->initWithSizeAndBackgroundSprite(size, std::move(background)) ? box : nullptr;
}

bool EditBox::initWithSizeAndBackgroundSprite(Size size, Shared<NineSliceSprite> background) {
  // A box 50 points high gets a font of 30. The size comes last, as it lays out the background and
  // the text.
  setFont("", size.height * kFontShareOfHeight);
  setBackgroundSpriteForState(std::move(background), State::Normal);
  setPreferredSize(size);
  return true;
}

void EditBox::setText(std::string_view text) {
  text_ = withoutControlCharacters(text);
  showText();
}

void EditBox::setPlaceholder(std::string_view text) {
  placeholder_ = text;
  showText();
}

void EditBox::setFont(std::string_view name, float size) {
  label_->setFont(Font::system(name, size));
  showText();
}

void EditBox::setTextColor(Color color) {
  textColor_ = color;
  showText();
}

void EditBox::setTextAlign(TextAlign alignment) {
  alignment_ = alignment;
  showText();
}

void EditBox::setInputFlag(InputFlag flag) {
  inputFlag_ = flag;
  showText();
}

void EditBox::showText() {
  if (text_.empty()) {
    label_->setString(placeholder_);
  } else if (inputFlag_ == InputFlag::Password) {
    label_->setString(utf8::fromUtf32(std::u32string(utf8::length(text_), kPasswordDot)).text);
  } else {
    label_->setString(text_);
  }
  label_->setTextColor(text_.empty() ? color::kGray : textColor_);

  // A text that does not fit shows its end, where the typing goes on.
  const float room = ownSize().width - kCaretWidth - label_->width();
  // With a width of 100 and a label of 120, room is 100 - 2 - 120 = -22: the label runs from -22
  // to 98 and leaves the caret its 2 points. A placeholder that is too long starts at 0 instead
  // and shows its beginning.
  const float x = room < 0 && !text_.empty() ? room : std::max(room, 0.f) * shareBefore(alignment_);
  label_->setPosition({x, ownSize().height / 2});
}

void EditBox::setEnabled(bool enabled) {
  touches_.enabled = enabled;
  if (!enabled) closeKeyboard();
  setState(enabled ? State::Normal : State::Disabled);
}

void EditBox::setState(State state) {
  if (std::exchange(state_, state) != state) needsLayout();
}

NineSliceSprite* EditBox::backgroundSpriteForState(State state) const {
  return backgrounds_[static_cast<size_t>(state)].get();
}

NineSliceSprite* EditBox::backgroundSprite() const {
  NineSliceSprite* own = backgroundSpriteForState(state_);
  return own ? own : backgroundSpriteForState(State::Normal);
}

void EditBox::setBackgroundSpriteForState(Shared<NineSliceSprite> sprite, State state) {
  // The old sprite must leave the node, or it would stay a child that no state refers to.
  if (NineSliceSprite* old = backgroundSpriteForState(state)) old->removeFromParent();
  if (sprite) addChild(sprite, -1);
  backgrounds_[static_cast<size_t>(state)] = std::move(sprite);
  needsLayout();
}

void EditBox::setPreferredSize(Size size) {
  setContentSize(size);
  needsLayout();
}

void EditBox::needsLayout() {
  for (const Shared<NineSliceSprite>& background : backgrounds_) {
    if (!background) continue;
    background->setVisible(background == backgroundSprite());
    background->setContentSize(backgroundSize());
    background->setPosition(ownSize().center());
  }
  showText();
}

bool EditBox::hasKeyboard() const { return boxWithKeyboard == this; }

void EditBox::openKeyboard() {
  if (hasKeyboard() || state_ == State::Disabled) return;
  // The other box closes first, since its `closeKeyboard` also withdraws the wish for the keyboard
  // that is made below.
  if (boxWithKeyboard) boxWithKeyboard->closeKeyboard();
  boxWithKeyboard = this;
  Input::get().setWantsKeyboard(true);
  typing_ =
      Input::get().onText([this](std::string_view typed) { onKeyboardEdit(text_ + std::string(typed)); });
  keys_ = Input::get().onKeyReleased([this](Key key) {
    if (key == Key::Backspace) eraseLastCharacter();
    if (key == Key::Enter) submit();
  });
}

// Does nothing for a box without the keyboard, so a touch outside one box cannot take it from
// another.
void EditBox::closeKeyboard() {
  if (!hasKeyboard()) return;
  boxWithKeyboard = nullptr;
  Input::get().setWantsKeyboard(false);
  typing_.reset();
  keys_.reset();
}

void EditBox::onKeyboardEdit(const std::string& text) {
  // The delegate may let go of the last reference to the box, which is still in use here.
  const Shared<EditBox> keepAlive(this);
  setText(text);
  if (delegate_) delegate_->editBoxTextChanged(*this);
}

// Works on code points, so a character of several bytes goes whole. An empty text returns early
// and the delegate hears nothing.
void EditBox::eraseLastCharacter() {
  std::u32string letters = utf8::toUtf32(text_).text;
  if (letters.empty()) return;
  letters.pop_back();
  onKeyboardEdit(utf8::fromUtf32(letters).text);
}

void EditBox::submit() {
  const Shared<EditBox> keepAlive(this);
  // Closed before the delegate is told, so that the delegate can open this box or another.
  closeKeyboard();
  if (delegate_) delegate_->editBoxReturn(*this);
}

// The background shares the centre of the text area but may be larger: 120 by 60 around 100 by 40
// takes touches from (-10, -10).
bool EditBox::contains(const Touch& touch) const {
  const Size size = backgroundSize();
  return Rect{ownSize().center() - size.center(), size}.contains(localPoint(touch.location));
}

bool EditBox::onTouchBegan(const Touch& touch) {
  if (!isVisibleInTree() || !contains(touch)) {
    closeKeyboard();
    return false;
  }
  setState(State::Highlighted);
  return true;
}

void EditBox::onTouchMoved(const Touch& touch) {
  setState(contains(touch) ? State::Highlighted : State::Normal);
}

void EditBox::onTouchEnded(const Touch& touch) {
  setState(State::Normal);
  if (contains(touch)) openKeyboard();
}

void EditBox::onTouchCancelled(const Touch& /*touch*/) { setState(State::Normal); }

// `Input` sends text and keys without asking whether the box is in a running scene, so the
// subscriptions must end here.
void EditBox::onExit() { closeKeyboard(); }

void EditBox::visit(Renderer& renderer, const Transform& parentToWorld) {
  if (!isVisible()) return;
  const Transform toWorld = parentToWorld * toParent();
  drawWithChildren(renderer, toWorld);

  const uint8_t opacity = displayColor().a;
  renderer.pushScissor(toWorld.bounds({{}, ownSize()}));
  // The label has no parent to fade with, so it gets the opacity at each draw.
  label_->setOpacity(opacity);
  label_->visit(renderer, toWorld);
  if (hasKeyboard() && label_->font()) {
    // The label is anchored at its left, so position plus width is the end of the text. Beside a
    // placeholder the caret stands at the start.
    const float x = label_->position().x + (text_.empty() ? 0 : label_->width());
    const float height = label_->font()->lineHeight();
    renderer.fillRect({{x, (ownSize().height - height) / 2}, {kCaretWidth, height}}, toWorld,
                      textColor_.withAlpha(opacity));
  }
  renderer.popScissor();
}

}  // namespace engine

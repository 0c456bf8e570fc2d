/*
 * Builds the common controls in one call each: the control is created, styled, positioned and, if
 * a parent is given, added to it. The functions share `place` as their last step, and labels and
 * buttons also share an `addStyled` each. A creation that fails gives null and leaves the parent
 * unchanged, so callers that name pictures should test the result. Pictures given by name mostly
 * go through `getSpriteFrame`, where an empty name means no picture.
 */
#include "framework/ui/Factories.h"

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/ui/controls/Checkbox.h"
#include "framework/ui/controls/TextField.h"

namespace tarvo {
namespace {

using engine::Shared;
using engine::Size;
using engine::SpriteFrame;
using engine::Vec2;

constexpr float kEditboxPadding = 40;  // layout units, at the left and the right

// Null goes straight through, so callers need not test what they have just created. Without a
// parent the node is set up but not attached, and the returned pointer is what holds it.
template <class T>
Shared<T> place(NodeRef parent, Shared<T> node, Vec2 position, Vec2 anchor = engine::anchor::kCenter) {
  if (!node) return nullptr;
  node->setPosition(position);
  node->setAnchor(anchor);
  if (parent.get()) parent.get()->addChild(node);
  return node;
}

Shared<LocalizationLabel> addStyled(NodeRef parent, Shared<LocalizationLabel> label, const std::string& key,
                                    Vec2 position, const LabelStyle& style) {
  if (!label) return nullptr;
  label->setStringCase(style.stringCase);
  label->setAlignment(style.align, style.verticalAlign);
  // Dimensions become whole and never negative: {120.7, -5} gives {120, 0}. `fmax` also turns a
  // NaN into 0.
  label->setDimensions({std::trunc(std::fmax(style.dimensions.width, 0.0f)),
                        std::trunc(std::fmax(style.dimensions.height, 0.0f))});
  label->setTextColor(style.color);
  label->setKeyText(key);
  return place(parent, std::move(label), position, style.anchor);
}

Shared<Button> addStyled(NodeRef parent, std::string_view picture, bool scale9, Vec2 position,
                         ButtonStyle style) {
  const auto frame = getSpriteFrame(picture);
  // Only a picture that was named and not found is a failure; an empty name makes a button without
  // one.
  if (!frame && !picture.empty()) return nullptr;
  auto button = Button::create(frame, scale9);
  // An empty size in the style means the picture's own size. With no picture either, the empty
  // size is used as it is.
  button->setContentSize(style.size.isEmpty() && frame ? frame->size() : style.size);
  button->setHightlightEffect(style.effect);
  // The style came by value, so its handler can be moved out instead of copied.
  button->setOnClick(std::move(style.onClick));
  return place(parent, std::move(button), position, style.anchor);
}

}  // namespace

Shared<LocalizationLabel> addLabel(NodeRef parent, const std::string& key, Vec2 position,
                                   const LabelStyle& style) {
  // Created without text, since `addStyled` sets it from the key.
  return addStyled(parent, LocalizationLabel::createWithSystemFont("", style.font, style.size), key, position,
                   style);
}

Shared<LocalizationLabel> addBmpLabel(NodeRef parent, const std::string& key, Vec2 position,
                                      const LabelStyle& style) {
  // `style.size` has no effect here, unlike in `addLabel`: only the font is passed on.
  return addStyled(parent, LocalizationLabel::createWithBMFont(style.font, ""), key, position, style);
}

Shared<Button> addButton(NodeRef parent, std::string_view picture, Vec2 position, ButtonStyle style) {
  return addStyled(parent, picture, false, position, std::move(style));
}

Shared<Button> addButtonScale9(NodeRef parent, std::string_view picture, Vec2 position, ButtonStyle style) {
  return addStyled(parent, picture, true, position, std::move(style));
}

Shared<Checkbox> addCheckBox(NodeRef parent, std::string_view normalPicture, std::string_view selectedPicture,
                             Vec2 position, Size size) {
  const auto normal = getSpriteFrame(normalPicture);
  // Only the normal picture is required; the selected one is passed on even when it was not found.
  if (!normal) return nullptr;
  auto box = Checkbox::create(getSpriteFrame(selectedPicture), normal);
  // An empty size leaves the box at the size it was created with.
  if (!size.isEmpty()) box->setContentSize(size);
  box->setHightlightEffect(ButtonEffect::Grey);
  return place(parent, std::move(box), position);
}

Shared<engine::Sprite> addSprite(NodeRef parent, std::string_view picture, Vec2 position, Vec2 anchor) {
  // An empty name gives a sprite without a picture, which `setSpriteFrame` can fill later.
  return place(parent, picture.empty() ? engine::Sprite::create() : engine::Sprite::create(picture), position,
               anchor);
}

Shared<engine::NineSliceSprite> addScale9Sprite(NodeRef parent, std::string_view picture, Vec2 position,
                                                Size size, Vec2 anchor) {
  auto sprite = engine::NineSliceSprite::create(getSpriteFrame(picture));
  // The test guards only the sizing; `place` deals with null itself.
  if (sprite) sprite->setContentSize(size);
  return place(parent, std::move(sprite), position, anchor);
}

Shared<ImageView> addImageView(NodeRef parent, std::string_view picture, Vec2 position, Size displaySize,
                               Vec2 anchor) {
  auto view = ImageView::create();
  view->setDisplaySize(displaySize);
  // When a named picture cannot be set, the view is dropped before it reaches the parent. An empty
  // name is allowed and gives an empty view.
  if (!picture.empty() && !view->setPicture(picture)) return nullptr;
  return place(parent, std::move(view), position, anchor);
}

Shared<TextField> addEditbox(NodeRef parent, Vec2 position, Size size,
                             const EditboxStyle<Shared<SpriteFrame>>& style) {
  auto field = TextField::create(size, style.normal, style.pressed, style.disabled);
  if (!field) return nullptr;
  field->setInputFlag(engine::EditBox::InputFlag::Sensitive);
  field->setPadding(fScale(kEditboxPadding, 0));
  // The font size counts only together with a font name, and is cut to a whole number: 18.9
  // becomes 18. Without a name the field keeps its own font.
  if (!style.font.empty()) field->setFont(style.font, std::trunc(style.fontSize));
  return place(parent, std::move(field), position);
}

// Turns the three names into frames and leaves the rest to `addEditbox`. A name that is empty
// becomes a null frame.
Shared<TextField> addEditboxWithFile(NodeRef parent, Vec2 position, Size size,
                                     const EditboxStyle<std::string_view>& style) {
  return addEditbox(parent, position, size,
                    {getSpriteFrame(style.normal), getSpriteFrame(style.pressed),
                     getSpriteFrame(style.disabled), style.font, style.fontSize});
}

Shared<SpriteFrame> getSpriteFrame(std::string_view picture, std::string_view atlas) {
  // The atlas is loaded before the lookup, so that its frames can be found by name in the same
  // call.
  if (!atlas.empty()) engine::frames::loadAtlas(atlas);
  return picture.empty() ? nullptr : engine::frames::findOrLoad(picture);
}

void setSpriteFrame(engine::RefCounted* object, std::string_view file) {
  // An object that is null or no sprite is left alone, since the cast then gives null.
  if (auto* sprite = dynamic_cast<engine::Sprite*>(object)) sprite->setTexture(file);
}

Shared<engine::Texture> getTexture(std::string_view name, bool fromFrame) {
  if (!fromFrame) return engine::textures::load(name);
  // Unlike `getSpriteFrame`, this only looks the frame up: one that has not been loaded yet gives
  // null.
  const auto frame = engine::frames::find(name);
  return frame ? frame->texture() : nullptr;
}

void setEffect(Button* button, ButtonEffect highlighted, ButtonEffect selected, ButtonEffect normal) {
  if (!button) return;
  button->setHightlightEffect(highlighted);
  button->setSelectedEffect(selected);
  button->setNormalEffect(normal);
}

// Colours the node and then everything below it, replacing the colours that the children had of
// their own. The recursion goes as deep as the tree, and a null node ends it.
void changeColorEffect(NodeRef node, engine::Color color) {
  if (!node.get()) return;
  node.get()->setColor(color);
  for (const auto& child : node.get()->children()) changeColorEffect(child, color);
}

}  // namespace tarvo

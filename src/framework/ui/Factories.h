// One call makes a node, sets it up and adds it to its parent. Lengths are points, so layouts pass theirs
// through `fScale`. For example:
//   auto play = addButton(panel, "play.png", fScale(200, 80), {.onClick = [this] { startLevel(); }});
//   addLabel(play, "text_play", middleOf(play), {.font = font::kBold, .size = fScale(30)});
// A `picture` is a frame of a loaded atlas or else a file. What cannot be loaded gives no node and adds
// nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/View.h"
#include "framework/core/Scale.h"
#include "framework/ui/Fonts.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/ImageView.h"
#include "framework/ui/display/LocalizationLabel.h"

namespace tarvo {

class Checkbox;
class TextField;

/// A node argument, given by either kind of pointer; or none.
class NodeRef {
 public:
  NodeRef(engine::Node* node) : node_(node) {}
  template <class T>
  NodeRef(const engine::Shared<T>& node) : node_(node.get()) {}

  engine::Node* get() const { return node_; }

 private:
  engine::Node* node_;
};

/// Where a child sits in the middle of the node.
inline engine::Vec2 middleOf(NodeRef node) { return node.get()->getContentSize().center(); }

struct LabelStyle {
  std::string_view font = font::kRegular;
  float size = fScale(26);
  engine::Color color = engine::color::kWhite;
  StringCase stringCase = StringCase::AsGiven;
  engine::Vec2 anchor = engine::anchor::kCenter;
  engine::TextAlign align = engine::TextAlign::Center;
  engine::VerticalAlign verticalAlign = engine::VerticalAlign::Center;
  engine::Size dimensions;  // the box that the text wraps in; a side of 0 follows the text
};

/// `key` is a language key, or a text to show as it is.
engine::Shared<LocalizationLabel> addLabel(NodeRef parent, const std::string& key, engine::Vec2 position,
                                           const LabelStyle& style = {});
/// The style's font is a bitmap font's file, and its size is not used.
engine::Shared<LocalizationLabel> addBmpLabel(NodeRef parent, const std::string& key, engine::Vec2 position,
                                              const LabelStyle& style);

struct ButtonStyle {
  engine::Size size;  // the picture's when empty; a plain picture is centred in it, not stretched
  engine::Vec2 anchor = engine::anchor::kCenter;
  ButtonEffect effect = ButtonEffect::Grey;  // while pressed
  std::function<void()> onClick;
};

/// An empty name gives a button with no picture.
engine::Shared<Button> addButton(NodeRef parent, std::string_view picture, engine::Vec2 position,
                                 ButtonStyle style = {});
engine::Shared<Button> addButtonScale9(NodeRef parent, std::string_view picture, engine::Vec2 position,
                                       ButtonStyle style = {});
/// An empty size leaves the box the size of its normal picture.
engine::Shared<Checkbox> addCheckBox(NodeRef parent, std::string_view normalPicture,
                                     std::string_view selectedPicture, engine::Vec2 position,
                                     engine::Size size = {});

/// An empty name gives an empty sprite.
engine::Shared<engine::Sprite> addSprite(NodeRef parent, std::string_view picture, engine::Vec2 position = {},
                                         engine::Vec2 anchor = engine::anchor::kCenter);
engine::Shared<engine::NineSliceSprite> addScale9Sprite(NodeRef parent, std::string_view picture,
                                                        engine::Vec2 position, engine::Size size,
                                                        engine::Vec2 anchor = engine::anchor::kCenter);
/// An empty name gives an empty view.
engine::Shared<ImageView> addImageView(NodeRef parent, std::string_view picture, engine::Vec2 position,
                                       engine::Size displaySize,
                                       engine::Vec2 anchor = engine::anchor::kCenter);

template <class Picture>
struct EditboxStyle {
  Picture normal{};
  Picture pressed{};
  Picture disabled{};
  std::string_view font;  // the engine's choice when empty
  float fontSize = 0;
};

engine::Shared<TextField> addEditbox(NodeRef parent, engine::Vec2 position, engine::Size size,
                                     const EditboxStyle<engine::Shared<engine::SpriteFrame>>& style);
engine::Shared<TextField> addEditboxWithFile(NodeRef parent, engine::Vec2 position, engine::Size size,
                                             const EditboxStyle<std::string_view>& style);

/// Loads `atlas` first, when one is named. Nothing, silently, for an empty name.
engine::Shared<engine::SpriteFrame> getSpriteFrame(std::string_view picture, std::string_view atlas = {});
/// Shows the whole file, provided that the object is a sprite.
void setSpriteFrame(engine::RefCounted* object, std::string_view file);
engine::Shared<engine::Texture> getTexture(std::string_view name, bool fromFrame);
void setEffect(Button* button, ButtonEffect highlighted, ButtonEffect selected, ButtonEffect normal);
/// Tints the node and everything in it.
void changeColorEffect(NodeRef node, engine::Color color);

}  // namespace tarvo

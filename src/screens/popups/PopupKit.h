// The pieces that the game's popups are built of: the dimmer, the framed box, titles, captions and the
// buttons that do their job and then close the popup. One look for all of them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "framework/ui/Factories.h"
#include "framework/ui/popups/BasePopup.h"

namespace kavo::kit {

/// How dark the dimmer is: most popups, and the video offer that leaves the table in view.
constexpr int kDimmerOpacity = 200;
constexpr int kLightDimmerOpacity = 100;

/// The text colours of the popups.
inline constexpr engine::Color kTitleYellow{233, 219, 0, 255};
inline constexpr engine::Color kWinYellow{255, 248, 31, 255};
inline constexpr engine::Color kLoseRed{223, 52, 52, 255};
inline constexpr engine::Color kInviteGold{240, 182, 69, 255};
inline constexpr engine::Color kFreeYellow{255, 255, 102, 255};

/// A black layer over the visible screen, under everything else in the popup.
void addDimmer(tarvo::BasePopup* popup, int opacity = kDimmerOpacity);

/// An empty node of `size` with its middle at the centre of the visible screen; it becomes the popup's
/// content.
engine::Node* addContent(tarvo::BasePopup* popup, engine::Size size);
/// A nine-slice picture of `size` with its middle at the centre of the visible screen, as the content.
engine::Node* addFramedContent(tarvo::BasePopup* popup, std::string_view picture, engine::Size size);

/// Runs `step` and then closes the popup, which stays alive for the step even if the step lets go of it.
std::function<void()> thenDismiss(tarvo::BasePopup* popup, std::function<void()> step = {});

/// The round close button in the box's top right corner: it runs `step`, if any, and closes the popup.
engine::Shared<tarvo::Button> addCloseButton(tarvo::BasePopup* popup, engine::Node* box,
                                             engine::Vec2 position, std::function<void()> step = {});

/// A nine-slice button of `size` with a caption at its middle, whose font shrinks to keep a long caption on
/// the button. The caption is a language key or a text.
struct TextButton {
  std::string_view picture;
  engine::Vec2 position;
  engine::Size size;
  std::string caption;
  tarvo::LabelStyle style;
  std::function<void()> onClick;
};
engine::Shared<tarvo::Button> addTextButton(engine::Node* parent, const TextButton& button);
/// The caption that `addTextButton` made.
tarvo::LocalizationLabel* captionOf(tarvo::Button* button);

/// Makes the label's font, which is `font` at `size` points, smaller until its text fits in `box` (a side of
/// 0 sets no bound). A long translation stays inside its box this way. Wrapping is the label's own business.
void fitText(engine::Label* label, std::string_view font, float size, engine::Size box);
/// Fits the label, drawn in `style`, to `box` now and whenever its text changes by key or by language. With
/// `compose` the label has no key: it shows what `compose` makes, made anew for each language, which suits a
/// text put together from translations and data.
void keepFitting(tarvo::LocalizationLabel* label, const tarvo::LabelStyle& style, engine::Size box,
                 std::function<std::string()> compose = {});

}  // namespace kavo::kit

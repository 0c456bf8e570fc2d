/*
 * Builds and fills the cells that the chat lists reuse. The two grid cells get their size once
 * from their data source and then only new content. A log row is measured first, by sizeOfLog(),
 * and the stored size is later handed to updateData(), which lays out name and message from the
 * top down. Both must therefore agree on margins, fonts and whether the name shows.
 */
#include "screens/chat/ChatCells.h"

#include "engine/render/FrameCache.h"
#include "engine/text/Font.h"
#include "framework/ui/Factories.h"

namespace kavo {
namespace {

using engine::Size;
using tarvo::fScale;

constexpr float kFontSize = 25;    // layout units
constexpr float kMargin = 5;       // above and below a log row
constexpr float kIndent = 50;      // of a message under its sender's name
constexpr float kNameWidth = 150;  // that a name is measured in
constexpr float kNameRoom = 150;   // of the log's width that a message is not measured in
constexpr engine::Color kPhraseColor{246, 250, 255};
constexpr engine::Color kFirstSenderColor{0, 255, 255};

/// Hangs from its top-left corner and runs on to the right.
tarvo::LabelStyle logStyle(std::string_view font) {
  return {.font = font,
          .size = fScale(kFontSize),
          .anchor = engine::anchor::kTopLeft,
          .align = engine::TextAlign::Left,
          .verticalAlign = engine::VerticalAlign::Top};
}

/// The height of the text wrapped in that width; 0 for no text.
float textHeight(std::string_view fontFile, const std::string& text, float width) {
  // No text takes no height at all, not that of an empty line; sizeOfLog() relies on this for an
  // empty message.
  if (text.empty()) return 0;
  const auto font = engine::Font::trueType(fontFile, fScale(kFontSize));
  if (!font) return 0;
  return engine::layOutText(text, *font, {.dimensions = {std::fmax(width, 0.0f), 0}}).size.height;
}

}  // namespace

bool ChatTextCell::init() {
  background_ = tarvo::addScale9Sprite(this, "table_bg_fast_chat.png", {}, {});
  label_ = tarvo::addLabel(this, "", {}, {.size = fScale(kFontSize), .color = kPhraseColor});
  // Only the label is required: the plate is checked for null wherever it is used, but
  // updateTextChat() uses the label unchecked.
  return label_ != nullptr;
}

void ChatTextCell::setContentSize(Size size) {
  EffectColor::setContentSize(size);
  if (background_) {
    background_->setContentSize(size);
    background_->setPosition(size.center());
  }
  if (label_) {
    label_->setDimensions(size);
    label_->setPosition(size.center());
  }
}

void ChatTextCell::updateTextChat(const std::string& text) { label_->setString(text); }

bool ChatEmotionCell::init() {
  background_ = tarvo::addSprite(this, "game_chat_bg_emo.png");
  emoticon_ = tarvo::addSprite(this, "");
  return emoticon_ != nullptr;
}

void ChatEmotionCell::setContentSize(Size size) {
  EffectColor::setContentSize(size);
  for (engine::Sprite* sprite : {background_.get(), emoticon_.get()}) {
    if (sprite) sprite->setPosition(size.center());
  }
}

void ChatEmotionCell::updateTextChat(const std::string& name) {
  // A name that the sheet lacks leaves the well empty, not showing what a reused cell showed before.
  emoticon_->setSpriteFrame(engine::frames::find(name));
}

bool ChatLogCell::init() {
  tarvo::LabelStyle nameStyle = logStyle(tarvo::font::kBold);
  nameStyle.color = kFirstSenderColor;
  name_ = tarvo::addLabel(this, "", {}, nameStyle);
  text_ = tarvo::addLabel(this, "", {fScale(kIndent), 0}, logStyle(tarvo::font::kRegular));
  emoticon_ = tarvo::addSprite(this, "", {fScale(kIndent), 0}, engine::anchor::kTopLeft);
  return name_ && text_ && emoticon_;
}

// Adds up name, message and both margins. At a scale of 1, a name 30 high over a message 60 high
// gives 30 + 60 + 2 * 5 = 100. An emoticon counts with its frame's height, or 0 if the frame is
// not found.
Size ChatLogCell::sizeOfLog(ChatType type, const std::string& name, const std::string& text, Size maxSize) {
  const float nameHeight = name.empty() ? 0 : textHeight(tarvo::font::kBold, name, fScale(kNameWidth));
  float messageHeight = 0;
  if (type == ChatType::Emoticon) {
    if (const auto frame = engine::frames::find(text)) messageHeight = frame->size().height;
  } else {
    // Measured narrower than updateData() draws it: at a scale of 1, a log 600 wide measures at
    // 450 and draws at 550, which leaves the wrapped text room to spare.
    messageHeight = textHeight(tarvo::font::kRegular, text, maxSize.width - fScale(kNameRoom));
  }
  return {maxSize.width, nameHeight + messageHeight + 2 * fScale(kMargin)};
}

void ChatLogCell::updateData(const LogChatInfo& row, engine::Color nameColor) {
  setContentSize(row.size);
  name_->setString(row.sender + ":");
  name_->setTextColor(nameColor);
  name_->setVisible(row.showName);
  // The height of 0 leaves the label's height open; only the width, less the indent, is fixed, and
  // never below 0.
  text_->setDimensions({std::fmax(row.size.width - fScale(kIndent), 0.0f), 0});

  const bool isEmoticon = row.type == ChatType::Emoticon;
  if (isEmoticon) {
    emoticon_->setSpriteFrame(engine::frames::find(row.text));
  } else {
    text_->setString(row.text);
  }
  // A reused cell may have held the other kind of message, so both are set each time; the hidden
  // one keeps its old content.
  text_->setVisible(!isEmoticon);
  emoticon_->setVisible(isEmoticon);

  // Heights count upwards from the row's bottom. In a row 100 high with a name 30 high, the name
  // hangs from 95 and the message from 65.
  const float top = row.size.height - fScale(kMargin);
  name_->setPosition({0, top});
  // Needs the name's string set above, since its height is read here. A hidden name takes no room,
  // just as sizeOfLog() was given an empty one.
  const float messageTop = top - (row.showName ? name_->height() : 0);
  text_->setY(messageTop);
  emoticon_->setY(messageTop);
}

}  // namespace kavo

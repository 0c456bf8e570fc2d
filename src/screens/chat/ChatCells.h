// The cells of the chat lists: a quick-chat phrase, an emoticon, and a row of the chat log.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "screens/chat/LogChatInfo.h"

namespace kavo {

/// The base of the two grid cells; a layer with no behaviour of its own.
class EffectColor : public engine::Layer {};

/// A phrase on its plate. The text is shown as it is: phrases come translated.
class ChatTextCell : public EffectColor {
 public:
  bool init() override;
  /// Stretches the plate over the cell and wraps the text in it.
  void setContentSize(engine::Size size) override;
  void updateTextChat(const std::string& text);
  const std::string& text() const { return label_->string(); }

 private:
  engine::Shared<engine::NineSliceSprite> background_;
  engine::Shared<tarvo::LocalizationLabel> label_;
};

/// An emoticon on its well.
class ChatEmotionCell : public EffectColor {
 public:
  bool init() override;
  void setContentSize(engine::Size size) override;
  /// `name` is a frame of the emoticon sheet.
  void updateTextChat(const std::string& name);
  engine::Sprite* emoticon() const { return emoticon_.get(); }

 private:
  engine::Shared<engine::Sprite> background_;
  engine::Shared<engine::Sprite> emoticon_;
};

/// The sender's name over a line of text or an emoticon, both hanging from the row's top.
class ChatLogCell : public engine::Node {
 public:
  bool init() override;

  /// The row's size for that message in a log `maxSize` wide. An empty name takes no room.
  static engine::Size sizeOfLog(ChatType type, const std::string& name, const std::string& text,
                                engine::Size maxSize);
  void updateData(const LogChatInfo& row, engine::Color nameColor);

  tarvo::LocalizationLabel* nameLabel() const { return name_.get(); }
  tarvo::LocalizationLabel* textLabel() const { return text_.get(); }
  engine::Sprite* emoticon() const { return emoticon_.get(); }

 private:
  engine::Shared<tarvo::LocalizationLabel> name_;
  engine::Shared<tarvo::LocalizationLabel> text_;
  engine::Shared<engine::Sprite> emoticon_;
};

}  // namespace kavo

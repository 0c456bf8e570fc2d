#include "framework/ui/display/LocalizationLabel.h"

#include "engine/core/Events.h"
#include "engine/render/TextureCache.h"
#include "framework/core/EventNames.h"
#include "framework/core/Language.h"
#include "framework/core/Text.h"

namespace tarvo {

using engine::Font;
using engine::Shared;
using engine::TextBox;

LocalizationLabel::LocalizationLabel()
    : language_(engine::events::listen(eventName::kLanguage, [this](const std::any&) { updateText(); })) {}

Shared<LocalizationLabel> LocalizationLabel::create(std::string_view text, Shared<Font> font,
                                                    const TextBox& box) {
  auto label = create();
  return label->initWithFont(text, std::move(font), box) ? label : nullptr;
}

Shared<LocalizationLabel> LocalizationLabel::createWithSystemFont(std::string_view text,
                                                                  std::string_view fontName, float size,
                                                                  const TextBox& box) {
  return create(text, Font::system(fontName, size), box);
}

Shared<LocalizationLabel> LocalizationLabel::createWithTTF(std::string_view text, std::string_view fontFile,
                                                           float size, const TextBox& box) {
  return create(text, Font::trueType(fontFile, size), box);
}

Shared<LocalizationLabel> LocalizationLabel::createWithBMFont(std::string_view fontFile,
                                                              std::string_view text, const TextBox& box,
                                                              engine::Vec2 imageOffset) {
  return create(text, Font::bitmap(fontFile, imageOffset), box);
}

Shared<LocalizationLabel> LocalizationLabel::createWithCharMap(std::string_view mapFile) {
  return create("", Font::characterMap(mapFile));
}

Shared<LocalizationLabel> LocalizationLabel::createWithCharMap(const Shared<engine::Texture>& sheet,
                                                               int itemWidth, int itemHeight,
                                                               char32_t first) {
  return create("", Font::characterMap(sheet, itemWidth, itemHeight, first));
}

Shared<LocalizationLabel> LocalizationLabel::createWithCharMap(std::string_view sheetFile, int itemWidth,
                                                               int itemHeight, char32_t first) {
  return createWithCharMap(engine::textures::load(sheetFile), itemWidth, itemHeight, first);
}

bool LocalizationLabel::initWithFont(std::string_view text, Shared<Font> font, const TextBox& box) {
  if (!font) return false;
  setFont(std::move(font));
  setDimensions(box.dimensions);
  setMaxLineWidth(box.maxLineWidth);
  setAlignment(box.horizontal, box.vertical);
  setString(text);
  return true;
}

void LocalizationLabel::setKeyText(std::string key) {
  // A label that is used again must not go on showing the last key's text.
  if (key.empty() && !keyText_.empty()) setString("");
  keyText_ = std::move(key);
  updateText();
}

void LocalizationLabel::updateText() {
  if (!keyText_.empty()) setString(translate(keyText_));
  if (const auto callback = updateText_) callback(this);
}

void LocalizationLabel::setString(std::string_view text) {
  switch (stringCase_) {
    case StringCase::AsGiven:
      return Label::setString(text);
    case StringCase::Upper:
      return Label::setString(upperCase(text));
    case StringCase::Lower:
      return Label::setString(lowerCase(text));
  }
}

}  // namespace tarvo

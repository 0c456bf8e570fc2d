// A label bound to a language key, which translates itself again whenever the language changes.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Label.h"

namespace tarvo {

enum class StringCase { AsGiven = 0, Upper = 1, Lower = 2 };

/// The factories show `text` as it is, with no key, and give nothing when the font cannot be loaded.
class LocalizationLabel : public engine::Label {
 public:
  using UpdateText = std::function<void(LocalizationLabel* label)>;

  LocalizationLabel();
  /// It shows nothing until it has a font.
  static engine::Shared<LocalizationLabel> create() { return engine::make<LocalizationLabel>(); }
  static engine::Shared<LocalizationLabel> create(std::string_view text, engine::Shared<engine::Font> font,
                                                  const engine::TextBox& box = {});
  static engine::Shared<LocalizationLabel> createWithSystemFont(std::string_view text,
                                                                std::string_view fontName, float size,
                                                                const engine::TextBox& box = {});
  static engine::Shared<LocalizationLabel> createWithTTF(std::string_view text, std::string_view fontFile,
                                                         float size, const engine::TextBox& box = {});
  static engine::Shared<LocalizationLabel> createWithBMFont(std::string_view fontFile, std::string_view text,
                                                            const engine::TextBox& box = {},
                                                            engine::Vec2 imageOffset = {});
  static engine::Shared<LocalizationLabel> createWithCharMap(std::string_view mapFile);
  static engine::Shared<LocalizationLabel> createWithCharMap(const engine::Shared<engine::Texture>& sheet,
                                                             int itemWidth, int itemHeight, char32_t first);
  static engine::Shared<LocalizationLabel> createWithCharMap(std::string_view sheetFile, int itemWidth,
                                                             int itemHeight, char32_t first);
  bool initWithFont(std::string_view text, engine::Shared<engine::Font> font, const engine::TextBox& box);

  /// A key that the language has no text for is shown as it is.
  const std::string& getKeyText() const { return keyText_; }
  void setKeyText(std::string key);
  /// Shows the key's text, if there is a key, and then calls the update callback.
  void updateText();
  /// Shows a text in the label's case. The key stays, and comes back with the next change of language: a
  /// label that shows changing values should have none.
  void setString(std::string_view text) override;

  const UpdateText& getUpdateText() const { return updateText_; }
  void setUpdateText(UpdateText callback) { updateText_ = std::move(callback); }
  /// Applies from the next text on.
  StringCase getStringCase() const { return stringCase_; }
  void setStringCase(StringCase stringCase) { stringCase_ = stringCase; }

 private:
  std::string keyText_;
  UpdateText updateText_;
  StringCase stringCase_ = StringCase::AsGiven;
  engine::Subscription language_;
};

}  // namespace tarvo

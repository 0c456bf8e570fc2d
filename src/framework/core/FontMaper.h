// Lets a key stand for a font name.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Immortal.h"
#include "engine/core/Shared.h"

namespace tarvo {

class FontMaper : public engine::RefCounted {
 public:
  static FontMaper* getInstance() { return &engine::immortal<FontMaper>(); }

  /// The key itself when no font is mapped to it.
  std::string getFontNameForKey(const std::string& key) const {
    const auto found = fonts_.find(key);
    return found != fonts_.end() ? found->second : key;
  }
  void setFontNameForKey(const std::string& fontName, const std::string& key) { fonts_[key] = fontName; }

 private:
  std::unordered_map<std::string, std::string> fonts_;
};

}  // namespace tarvo

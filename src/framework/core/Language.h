// Turns language keys into the texts of the current language. Main thread only.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/ZrObject.h"

namespace tarvo {

/// Texts come from the language's own file and, failing that, from those that the game service sent.
class Language : public engine::RefCounted {
 public:
  static Language* getInstance();

  /// Reads the cached server texts. It also makes the writable directory a search path.
  bool init();

  /// Loads the file named `code` and announces `eventName::kLanguage`, unless that is the language already.
  bool loadLanguage(const std::string& code);
  /// A template, so that a literal code is not taken for a flag.
  template <std::same_as<bool> Bool>
  bool loadLanguage(Bool english) {
    return loadLanguage(english ? "en" : "vi");
  }
  /// Empty until a language is loaded.
  const std::string& getLanguage() const { return language_; }

  /// The key itself when it has no text.
  std::string getLanguageForKey(std::string_view key) const;
  std::string getLanguageForIntKey(int key) const { return getLanguageForKey(std::to_string(key)); }

  /// Keeps and caches a map from language key to a map from language code to text.
  void setServerLanguage(engine::Shared<ZrObject> texts);
  /// The version of the server texts; empty when there are none.
  std::string langVersion() const;

  const std::string& getPrivateKey() const { return privateKey_; }
  void setPrivateKey(std::string key) { privateKey_ = std::move(key); }

 private:
  std::string privateKey_;
  std::unordered_map<std::string, std::string> texts_;
  engine::Shared<ZrObject> serverTexts_ = ZrObject::map();
  std::string language_;
};

inline std::string translate(std::string_view key) { return Language::getInstance()->getLanguageForKey(key); }

}  // namespace tarvo

/*
 * Finds the text for a key in the loaded language file, then among the server's translations, and
 * falls back to the key itself. `init` restores the translations that `setServerLanguage` saved in
 * an earlier run. `loadLanguage` replaces the file's texts and selects which server translation is
 * used.
 */
#include "framework/core/Language.h"

#include "engine/core/Events.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/SetAside.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/core/EventNames.h"
#include "framework/core/Storeage.h"
#include "framework/core/ZrBuffer.h"

namespace tarvo {
namespace {

constexpr char kServerTextsFile[] = "serverlange.bin";
constexpr char kVersionKey[] = "__version__";

}  // namespace

Language* Language::getInstance() {
  // The static initialiser runs `init` once, before any caller gets the object.
  static Language* const instance = [] {
    Language& language = engine::immortal<Language>();
    language.init();
    return &language;
  }();
  return instance;
}

bool Language::init() {
  privateKey_ = buildConfig().languageKey;
  engine::files::addSearchPath(engine::files::writableDirectory());
  // An empty map comes first, so lookups have an object to read even without a cached file.
  serverTexts_ = ZrObject::map();
  const std::string cached = engine::files::read(kServerTextsFile).value_or("");
  if (!cached.empty()) {
    engine::log("Lang: %s === %ld", cached.c_str(), static_cast<long>(cached.size()));
    serverTexts_->parser(cached);
  }
  return true;
}

bool Language::loadLanguage(const std::string& code) {
  if (code == language_) return true;
  // An unreadable file counts as empty, and `code` still becomes the current language.
  texts_ = ZrBuffer(decrypted(engine::files::read(code).value_or(""), privateKey_)).readAsMap();
  language_ = code;
  // Announced last, so that listeners already read the new texts.
  engine::events::announce(eventName::kLanguage);
  return true;
}

std::string Language::getLanguageForKey(std::string_view key) const {
  std::string name(key);
  if (const auto found = texts_.find(name); found != texts_.end()) return found->second;
  // Server texts are nested, first by key and then by language code.
  const ZrObject& translations = (*serverTexts_)[key];
  return translations.isMap() ? translations.getStringByKey(language_) : name;
}

void Language::setServerLanguage(engine::Shared<ZrObject> texts) {
  // Ignoring null keeps `serverTexts_` valid for the lookups, which dereference it unchecked.
  if (!texts) return;
  serverTexts_ = std::move(texts);
  const std::string path = engine::files::writablePath(kServerTextsFile);
  // A folder in the file's place would keep the texts of every later run from being kept.
  if (!engine::files::exists(path)) engine::files::setAside(path);
  Storeage::getInstance()->write(path, serverTexts_->toString());
}

std::string Language::langVersion() const { return serverTexts_->getStringByKey(kVersionKey); }

}  // namespace tarvo

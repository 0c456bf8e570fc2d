/*
 * Exercises the two sources of Language: an encrypted file of key and text pairs, and server texts
 * that are saved in the writable directory as serverlange.bin. A lookup tries the file first, then
 * the server texts, and mostly falls back to the key itself. The fixture loads the shared
 * instance, and a freshly created Language stands for the next run, since it can know the server
 * texts only from what was saved.
 */
#include "framework/core/Language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Events.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/core/Text.h"
#include "framework/core/ZrBuffer.h"
#include "support/paths/Paths.h"
#include "support/paths/SpoiltPlaces.h"

namespace tarvo {
namespace {

class LanguageTest : public testing::Test {
 protected:
  // The directory has to be set before loadLanguage, which is given only a name and finds the file
  // there. The strings alternate between key and text, so gift maps to "%s gave %s %d".
  LanguageTest() {
    engine::files::setWritableDirectory(dir_.path());
    std::string pairs;
    for (const char* text : {"hello", "Hello", "gift", "%s gave %s %d", "12", "Twelve"}) {
      pairs += ZrBuffer::encodeString(text);
    }
    engine::files::writeAtomically(dir_ / "en", encrypted(pairs, buildConfig().languageKey));
    language_ = Language::getInstance();
    language_->loadLanguage("en");
  }

  support::TempDir dir_;
  Language* language_;
};

TEST_F(LanguageTest, LooksInTheFileThenInTheServerTextsThatLastToTheNextRun) {
  language_->setServerLanguage(ZrObject::fromJson(
      R"({"__version__":4,"hello":{"en":"Hi"},"news":{"en":"News"},"tin":{"vi":"Tin"},"odd":"text"})"));

  const auto nextRun = engine::create<Language>();
  nextRun->loadLanguage(true);
  EXPECT_EQ(nextRun->langVersion(), "4");
  EXPECT_EQ(nextRun->getLanguageForIntKey(12), "Twelve");
  // The file's text wins over the server's "Hi". An entry that lacks the current language gives an
  // empty text, but one that is no map at all counts as absent and gives its key.
  const std::pair<const char*, const char*> rows[] = {
      {"hello", "Hello"}, {"news", "News"}, {"tin", ""}, {"odd", "odd"}, {"unknown", "unknown"}};
  for (const auto& [key, text] : rows) EXPECT_EQ(nextRun->getLanguageForKey(key), text);
}

TEST_F(LanguageTest, DamagedServerTextsLeaveTheFilesTextsUntilTheNextAreKept) {
  const std::string path = dir_ / "serverlange.bin";
  std::vector<std::pair<std::string, std::function<void()>>> damages;
  // Each closure copies bytes, because the loop variable is gone by the time the damage is done.
  for (const std::string& bytes :
       {std::string(R"({"__version__":4,"news":{"en")"), std::string("\xff\0\x12", 3), std::string("[1]"),
        std::string("7"), std::string(100000, '[')})
    damages.emplace_back(bytes.substr(0, 20), [&, bytes] { engine::files::writeAtomically(path, bytes); });
  for (const support::SpoiltPlace& place : support::kSpoiltPlaces)
    damages.emplace_back(place.what, [&] { place.put(path); });

  for (const auto& [what, damage] : damages) {
    std::filesystem::remove(path);
    damage();
    const auto nextRun = engine::create<Language>();
    nextRun->loadLanguage(true);
    EXPECT_EQ(nextRun->langVersion(), "") << what;
    EXPECT_EQ(nextRun->getLanguageForKey("hello"), "Hello") << what;
    EXPECT_EQ(nextRun->getLanguageForKey("news"), "news") << what;

    // Saving must work again over whatever the damage left at that path, and the new version is
    // known even before a language is loaded.
    nextRun->setServerLanguage(ZrObject::fromJson(R"({"__version__":5})"));
    EXPECT_EQ(engine::create<Language>()->langVersion(), "5") << what;
    std::filesystem::remove_all(path + ".damaged");
  }
}

TEST_F(LanguageTest, AnnouncesOnlyAChangeEvenToAMissingFile) {
  std::vector<std::string> heard;
  const auto listener =
      engine::events::listen("event_language", [&](auto&) { heard.push_back(translate("hello")); });
  // The fixture has already loaded "en", so this call is silent. The next one switches to "vi",
  // which has no file, and the listener then hears the key, which shows that the old texts are
  // gone before the event is sent.
  language_->loadLanguage("en");
  language_->loadLanguage(false);
  EXPECT_EQ(heard, std::vector<std::string>{"hello"});
  EXPECT_EQ(language_->getLanguage(), "vi");
}

TEST_F(LanguageTest, FormatsTheServicesMessages) {
  const std::pair<const char*, const char*> rows[] = {
      {R"("hello")", "Hello"},
      {R"({"vi":"Chào","en":"Hey"})", "Hey"},
      {R"(["gift",{"en":"An"},"hello",5])", "An gave Hello 5"},
      {R"(["%s%s%s%n","only"])", "only%n"},
      {R"(["gift"])", ""},
      {R"(["gift",1,2,3,4,5])", ""},
      {"null", ""}};
  for (const auto& [json, text] : rows) {
    // A bare text or null is not accepted as a JSON root, so each message is wrapped in a list and
    // taken out again.
    EXPECT_EQ(textFormater(ZrObject::fromJson(std::string("[") + json + "]")->at(0)), text) << json;
  }
}

}  // namespace
}  // namespace tarvo

/*
 * Checks how settings survive in setting.bin, a property list. Loading with nothing usable on the
 * disk brings back the defaults, and a change made with set() is written at once. Tests call
 * load() again to see what the file holds and not what is in memory.
 */
#include <cstdio>
#include <filesystem>

#include "engine/files/SetAside.h"

#include "framework/core/Language.h"
#include "services/ServicesFixture.h"
#include "support/paths/SpoiltPlaces.h"

namespace kavo {
namespace {

class Settings : public ServicesFixture {};

TEST_F(Settings, AMissingOrDamagedFileGivesTheDefaults) {
  tarvo::Language::getInstance()->loadLanguage("en");
  setting->load();
  const std::string sound = savedBytes("setting.bin");
  EXPECT_THAT(sound, testing::ContainsRegex("<key>sound</key>\\s*<integer>1</integer>"));

  // The last of these is a well-formed property list whose top is an array and not a dictionary.
  for (const std::string& damaged : {std::string(), sound.substr(0, 200), std::string("\xff\0\1", 3),
                                     std::string("<plist><array/></plist>")}) {
    // Moves the setting off its default, so that the true below can only come from the load. It
    // also writes the file, and so has to come before putFile().
    setting->set("vibrate", 0);
    putFile("setting.bin", damaged);
    setting->load();
    // Kept, with the language and the sign-in that it may still hold.
    EXPECT_EQ(savedBytes("setting.bin.damaged"), damaged);
    EXPECT_TRUE(setting->getAsBool("vibrate"));
    EXPECT_EQ(setting->getAsInt("language", -1), -1);
    EXPECT_NE(setting->getRuleTitle(), "");
  }
  // A rule that cannot be parsed gives an empty text.
  setting->set("rule", "not JSON");
  EXPECT_EQ(setting->getRuleContent(), "");
}

TEST_F(Settings, WhatStandsInTheFilesPlaceIsSetAsideAndTheSettingsAreKeptAgain) {
  const std::string path = engine::files::writablePath("setting.bin");
  for (const support::SpoiltPlace& place : support::kSpoiltPlaces) {
    place.put(path);
    setting->load();
    EXPECT_TRUE(engine::files::isTaken(engine::files::damagedCopy(path, 0))) << place.what;
    setting->set("language", 1);
    setting->load();
    EXPECT_EQ(setting->getAsInt("language", -1), 1) << place.what;

    std::filesystem::remove(path);
    // What was set aside may be a directory, which a plain remove would refuse if it had contents.
    std::filesystem::remove_all(engine::files::damagedCopy(path, 0));
  }
}

TEST_F(Settings, EveryChangeIsWrittenAndNothingElse) {
  setting->set("updatedAt", 1'700'000'000);
  setting->set("ip", 5);
  // A number gives way to a text under the same key, and its markup characters must come through
  // the XML unchanged.
  setting->set("ip", "http://a<&>");
  setting->load();
  EXPECT_EQ(setting->getAsString("ip"), "http://a<&>");

  // With the file gone, setting the value already held must not bring it back; one second more
  // must.
  std::remove(engine::files::writablePath("setting.bin").c_str());
  setting->set("updatedAt", 1'700'000'000);
  EXPECT_EQ(savedBytes("setting.bin"), "");
  setting->set("updatedAt", 1'700'000'001);
  EXPECT_THAT(savedBytes("setting.bin"), testing::HasSubstr("<integer>1700000001</integer>"));
}

}  // namespace
}  // namespace kavo

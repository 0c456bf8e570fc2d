/*
 * Covers values, the property lists that store them, and the user defaults. Values are converted
 * between kinds, maps go through text and back, and damaged or unreadable files must be set aside
 * with their bytes kept. The defaults test then moves between two writable directories to show
 * that stored values belong to their directory.
 */
#include "engine/files/PropertyList.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "engine/files/SetAside.h"
#include "engine/files/UserDefaults.h"
#include "support/paths/Paths.h"
#include "support/paths/SpoiltPlaces.h"

namespace engine {
namespace {

TEST(ValueTest, ConvertsBetweenKinds) {
  // Numbers lose their fraction towards zero (-2.75 gives -2) and stop at INT_MAX when too large.
  // The flag comes from the value itself and not from its int, so 0.1 is true though it converts
  // to 0. A text gives the number it starts with, and is false when empty, "0" or "false".
  const struct {
    Value value;
    int number;
    bool flag;
    std::string text;
  } cases[] = {
      {{}, 0, false, ""},
      {uint8_t{200}, 200, true, "200"},
      {-2.75, -2, true, "-2.75"},
      {0.1f, 0, true, "0.1"},
      {1e300, INT_MAX, true, "1e+300"},
      {UINT64_MAX, INT_MAX, true, "18446744073709551615"},
      {true, 1, true, "true"},
      {"-12 hearts", -12, true, "-12 hearts"},
      {"nan", 0, true, "nan"},
      {"0", 0, false, "0"},
      {"false", 0, false, "false"},
      {ValueList{1}, 0, false, ""},
  };
  for (const auto& [value, number, flag, text] : cases) {
    EXPECT_EQ(value.asString(), text);
    EXPECT_EQ(value.asInt(), number) << text;
    EXPECT_EQ(value.asBool(), flag) << text;
  }
}

TEST(PropertyListTest, ReadsBackWhatItWrote) {
  // Picked for what a careless writer loses: the extremes of the integers, digits after a large
  // whole part, blank texts, markup characters, and a CRLF, which XML parsers turn into a bare
  // line feed unless it is escaped.
  const ValueMap map{{"int", INT_MIN},
                     {"large", UINT64_MAX},
                     {"real", 1798307624.123456},
                     {"flags", ValueList{true, false}},
                     {"texts", ValueList{"", "  ", "<Mời & bạn>\r\n\t\"x\" "}},
                     {"nested", ValueMap{{"", ValueMap()}, {"none", ValueList()}}}};
  ValueMap withUnwritable = map;
  // An empty value has no written form, so its key is missing after the round trip.
  withUnwritable["empty"] = Value();
  EXPECT_EQ(plist::parse(plist::format(withUnwritable)), map);
}

TEST(PropertyListTest, ReadsAnotherWritersFileAndRefusesDamagedOnes) {
  const std::string whole = R"(<?xml version="1.0"?><!DOCTYPE plist SYSTEM "list.dtd">
    <plist version="1.0"><dict> <key>a</key> <!-- why --> <integer>7</integer> </dict></plist>)";
  EXPECT_EQ(plist::parse(whole), (ValueMap{{"a", 7}}));

  // This text is well formed and fails only for its 100000 nested arrays, which must be refused
  // without exhausting the stack.
  std::string deep = "<plist><dict><key>a</key>";
  for (const char* tag : {"<array>", "</array>"}) {
    for (int i = 0; i < 100000; ++i) deep += tag;
  }
  // The others are a file cut inside its closing dict tag, an empty one, a root that is no dict,
  // and a key without a value.
  for (const std::string& bad :
       {whole.substr(0, whole.size() - 9), std::string(), std::string("<plist><array/></plist>"),
        std::string("<plist><dict><key>a</key></dict></plist>"), deep + "</dict></plist>"}) {
    // The nested text is about 1.5 MB long, so a failure shows only its start.
    EXPECT_EQ(plist::parse(bad), std::nullopt) << bad.substr(0, 60);
  }
}

// Each would be written over, with what it still holds, or would make every write fail for as long as it
// stands there.
TEST(PropertyListTest, WhatCannotBeReadIsSetAsideSoThatTheNextWriteLands) {
  const support::TempDir dir;
  const std::string damaged = dir / "damaged.plist";
  files::writeAtomically(damaged, "<plist><dict><key>language</key><integer>1</integer>");
  EXPECT_EQ(plist::readOrSetAside(damaged), ValueMap());
  EXPECT_EQ(files::read(files::damagedCopy(damaged, 0)),
            "<plist><dict><key>language</key><integer>1</integer>");

  for (const support::SpoiltPlace& place : support::kSpoiltPlaces) {
    const std::string path = dir / place.what;
    place.put(path);
    EXPECT_EQ(plist::readOrSetAside(path), ValueMap()) << place.what;
    // isTaken is asked because some of these places may not be readable as files.
    EXPECT_TRUE(files::isTaken(files::damagedCopy(path, 0))) << place.what;
    EXPECT_TRUE(plist::write(path, {{"sound", 1}})) << place.what;
    EXPECT_EQ(plist::readOrSetAside(path), (ValueMap{{"sound", 1}})) << place.what;
  }
  EXPECT_EQ(plist::readOrSetAside(dir / "missing"), ValueMap());
  // A missing file is an ordinary first start and must leave no copy behind.
  EXPECT_FALSE(files::isTaken(files::damagedCopy(dir / "missing", 0)));
}

TEST(UserDefaultsTest, LastInTheirDirectoryAndSurviveADamagedFile) {
  const support::TempDir first;
  const support::TempDir second;
  files::setWritableDirectory(first.path());
  userDefaults::set("host", "gate");
  userDefaults::set("port", 3014);
  userDefaults::set("review", false);

  // The damage is in place before the directory changes, so the first lookup there meets it.
  files::writeAtomically(second / "defaults.plist", "<plist><di");
  files::setWritableDirectory(second.path());
  EXPECT_EQ(userDefaults::getString("host", "none"), "none");
  // Set aside before the next change writes over it.
  userDefaults::set("host", "other");
  EXPECT_EQ(files::read(second / "defaults.plist.damaged"), "<plist><di");

  // Back in the first directory, "gate" must return, not the "other" set in the second.
  files::setWritableDirectory(first.path());
  EXPECT_EQ(userDefaults::getString("host"), "gate");
  EXPECT_EQ(userDefaults::getInt("port"), 3014);
  // The default is the opposite of what was stored, so a lost value would show.
  EXPECT_FALSE(userDefaults::getBool("review", true));
}

}  // namespace
}  // namespace engine

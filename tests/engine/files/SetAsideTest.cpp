#include "engine/files/SetAside.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "support/paths/Paths.h"

namespace engine::files {
namespace {

/// The copies set aside, newest first; "-" for a name that holds none.
std::vector<std::string> copiesOf(const std::string& path) {
  std::vector<std::string> copies;
  for (int age = 0; age <= kEarlierDamagedCopies + 1; ++age) {
    copies.push_back(read(damagedCopy(path, age)).value_or("-"));
  }
  return copies;
}

TEST(SetAsideTest, KeepsTheEarlierCopiesUntilTheOldestMustGo) {
  const support::TempDir dir;
  const std::string path = dir / "infouser.dat";
  for (const char* damage : {"first", "second", "third", "fourth", "fifth"}) {
    ASSERT_TRUE(writeAtomically(path, damage));
    ASSERT_TRUE(setAside(path));
    EXPECT_FALSE(exists(path));
  }
  EXPECT_EQ(copiesOf(path), (std::vector<std::string>{"fifth", "fourth", "third", "second", "-"}));
  EXPECT_EQ(damagedCopy(path, 0), path + ".damaged");
  EXPECT_EQ(damagedCopy(path, 2), path + ".damaged.2");

  // A kill after the copies have moved up, before the file has taken the newest one's place.
  for (int age = kEarlierDamagedCopies; age > 0; --age) {
    std::filesystem::rename(damagedCopy(path, age - 1), damagedCopy(path, age));
  }
  ASSERT_TRUE(writeAtomically(path, "sixth"));
  ASSERT_TRUE(setAside(path));
  EXPECT_EQ(copiesOf(path), (std::vector<std::string>{"sixth", "fifth", "fourth", "third", "-"}));

  // Nothing to set aside moves none of the copies.
  EXPECT_FALSE(setAside(path));
  EXPECT_EQ(copiesOf(path), (std::vector<std::string>{"sixth", "fifth", "fourth", "third", "-"}));
}

TEST(SetAsideTest, SetsAsideWhateverHasTheNameAndMakesRoomPastAFolder) {
  const support::TempDir dir;
  const std::string path = dir / "setting.bin";
  std::filesystem::create_directory(path);
  ASSERT_TRUE(setAside(path));
  for (const char* damage : {"second", "third", "fourth"}) {
    ASSERT_TRUE(writeAtomically(path, damage));
    ASSERT_TRUE(setAside(path));
  }
  // The folder is now the oldest copy, which must go for the next.
  EXPECT_TRUE(std::filesystem::is_directory(damagedCopy(path, kEarlierDamagedCopies)));
  ASSERT_TRUE(writeAtomically(path, "fifth"));
  ASSERT_TRUE(setAside(path));
  EXPECT_EQ(copiesOf(path), (std::vector<std::string>{"fifth", "fourth", "third", "second", "-"}));

  std::filesystem::create_symlink(dir / "nowhere", path);
  EXPECT_TRUE(isTaken(path));
  ASSERT_TRUE(setAside(path));
  EXPECT_TRUE(std::filesystem::is_symlink(damagedCopy(path, 0)));
}

}  // namespace
}  // namespace engine::files

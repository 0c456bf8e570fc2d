/*
 * Checks how names are looked up across search paths and how the writable directory is made, using
 * real files in a temporary folder.
 */
#include "engine/files/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/paths/Paths.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

void put(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(FilesTest, FindsANameInTheFirstSearchPathThatHasIt) {
  const support::TempDir dir;
  put(dir / "assets/high/ball", "high");
  put(dir / "assets/low/ball", "low");
  put(dir / "assets/fonts/bold", "font");
  put(dir / "elsewhere/cue", "cue");
  setAssetRoot(dir / "assets");
  // Two folders are relative to the asset root, with and without a closing slash, and one is
  // absolute.
  for (const std::string& folder : {std::string("high"), std::string("low/"), dir / "elsewhere"}) {
    addSearchPath(folder);
  }

  EXPECT_EQ(read("ball"), "high");
  EXPECT_EQ(read("fonts/bold"), "font");
  EXPECT_EQ(resolve("cue"), dir / "elsewhere/cue");
  EXPECT_EQ(read(dir / "assets/low/ball"), "low");
  // An empty name, a folder, and a name with a zero byte inside, which C calls would cut short to
  // the existing "ball".
  for (const std::string& name : {std::string(), std::string("fonts"), std::string("ball\0x", 6)}) {
    EXPECT_FALSE(exists(name));
  }
  // "high" has four bytes; a file over the limit gives nothing, not its first three bytes.
  EXPECT_EQ(read("ball", 3), std::nullopt);
}

TEST(FilesTest, MakesTheWritableDirectoryForTheUserAlone) {
  const support::TempDir dir;
  ASSERT_TRUE(setWritableDirectory(dir / "share/kavo"));
  EXPECT_EQ(fs::status(dir / "share/kavo").permissions(), fs::perms::owner_all);

  put(dir / "file", "");
  EXPECT_FALSE(setWritableDirectory(dir / "file/kavo"));
  // The failed call leaves the earlier directory in force.
  EXPECT_EQ(writablePath("save"), dir / "share/kavo/save");
}

}  // namespace
}  // namespace engine::files

/*
 * Tests the path helpers, the folder functions and the unpacking of archives inside a temporary
 * directory. Archives come from zipOf, whose entries hold their own names as content, so reading a
 * file back shows which entry it came from.
 */
#include "framework/core/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "engine/files/ZipReader.h"
#include "support/engine/Zip.h"
#include "support/paths/Paths.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using engine::files::read;
using engine::files::writeAtomically;

class PathsTest : public testing::Test {
 protected:
  std::string zipOf(const std::vector<std::string>& names) {
    return support::writeZip(dir_ / "pack.v2.zip", names);
  }

  support::TempDir dir_;
};

TEST_F(PathsTest, JoinsAndSplitsPaths) {
  EXPECT_EQ(appendItemPath("res", "a.png"), "res/a.png");
  EXPECT_EQ(appendItemPath("res/", "a.png"), "res/a.png");
  EXPECT_EQ(appendItemPath("", "a.png"), "a.png");
  // The flag drops only the last extension, and a dot in a folder's name does not count. A path
  // without a slash yields an empty name.
  EXPECT_EQ(getFileNameFromPath("a/b/c.tar.gz", false), "c.tar.gz");
  EXPECT_EQ(getFileNameFromPath("a/b/c.tar.gz", true), "c.tar");
  EXPECT_EQ(getFileNameFromPath("a.b/c", true), "c");
  EXPECT_EQ(getFileNameFromPath("c.png", false), "");
}

TEST_F(PathsTest, CreatesPrivateFoldersAndDeletesThemWithoutFollowingLinks) {
  // Only the part before the last slash becomes folders, so a/b is made and file is not.
  ASSERT_TRUE(createFolderInPath(dir_.path(), "a/b/file"));
  EXPECT_EQ(fs::status(dir_ / "a/b").permissions(), fs::perms::owner_all);
  EXPECT_FALSE(fs::exists(dir_ / "a/b/file"));
  EXPECT_TRUE(createFolderIfNeed(dir_ / "a"));

  ASSERT_TRUE(createFolderIfNeed(dir_ / "kept") && writeAtomically(dir_ / "kept/file", "safe"));
  EXPECT_FALSE(createFolderIfNeed(dir_ / "kept/file"));
  fs::create_directory_symlink(dir_ / "kept", dir_ / "a/b/link");
  fs::create_directory_symlink(dir_ / "kept", dir_ / "link");
  EXPECT_EQ(deleteFolder(dir_ / "a"), 1);
  // A trailing slash normally makes the system resolve the link, yet only the link itself may go
  // and the folder behind it must keep its file.
  EXPECT_EQ(deleteFolder(dir_ / "link/"), 1);
  EXPECT_FALSE(fs::exists(dir_ / "a"));
  EXPECT_EQ(read(dir_ / "kept/file"), "safe");
}

TEST_F(PathsTest, UnpacksAnArchiveInEitherMode) {
  // The name ..file starts with two dots but is an ordinary name, so it must not be mistaken for a
  // step to the parent.
  const std::string archive = zipOf({"top", "empty/", "deep/er/..file"});
  ASSERT_TRUE(uncompressZip(archive, dir_.path(), UnzipMode::IntoDestination));
  EXPECT_EQ(read(dir_ / "top"), "top");
  ASSERT_TRUE(uncompressZip(archive, dir_.path(), UnzipMode::IntoOwnFolder));
  EXPECT_EQ(read(dir_ / "pack.v2/deep/er/..file"), "deep/er/..file");
  EXPECT_TRUE(fs::is_directory(dir_ / "pack.v2/empty"));
  // The content "top" has three bytes, one more than the limit of two given here.
  EXPECT_EQ(engine::ZipReader::open(archive)->readEntry(0, 2), std::nullopt);
}

TEST_F(PathsTest, PassesOverEntriesThatWouldLandOutside) {
  const std::string out = dir_ / "out";
  createFolderIfNeed(out);
  // All three bad names lead to the same place, evil beside out, so one check covers them. The
  // last entry shows that unpacking goes on after them.
  ASSERT_TRUE(uncompressZip(zipOf({"../evil", "a/../../evil", dir_ / "evil", "kept"}), out,
                            UnzipMode::IntoDestination));
  EXPECT_FALSE(fs::exists(dir_ / "evil"));
  EXPECT_EQ(read(dir_ / "out/kept"), "kept");
}

TEST_F(PathsTest, RefusesDamagedArchivesWithoutWritingAFile) {
  const std::string out = dir_ / "out";
  createFolderIfNeed(out);

  const std::string whole = read(zipOf({"entry"})).value();
  std::string flipped = whole;
  flipped[whole.find("entry") + 6] ^= 1;  // in the content, which follows the name
  // Half an archive lacks the directory that a zip keeps at its end, and the flipped bit no longer
  // matches the stored checksum.
  for (const std::string& bytes : {whole.substr(0, whole.size() / 2), flipped}) {
    writeAtomically(dir_ / "bad.zip", bytes);
    EXPECT_FALSE(uncompressZip(dir_ / "bad.zip", out, UnzipMode::IntoDestination));
  }
  EXPECT_TRUE(fs::is_empty(out));
}

}  // namespace
}  // namespace tarvo

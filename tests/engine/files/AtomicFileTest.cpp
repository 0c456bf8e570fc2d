/*
 * Makes each step of an atomic write fail in turn, then checks which leftover drafts are swept
 * away. The first test steers a disk check through the file-scope `failing`; the second plants
 * files by hand and opens their folder as the writable directory.
 */
#include "engine/files/AtomicFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/files/Files.h"
#include "support/paths/Paths.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

DiskStep failing = DiskStep::Create;

// Gives an errno value to make a step fail, or 0 to let it go on.
int failTheChosenStep(DiskStep step, const std::string&) { return step == failing ? ENOSPC : 0; }

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // directory_iterator promises no order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFileTest, AFullDiskAtAnyStepKeepsTheOldFileAndLeavesNoDraft) {
  const support::TempDir dir;
  const std::string path = dir / "infouser.dat";
  ASSERT_TRUE(writeAtomically(path, "old"));
  for (const DiskStep step :
       {DiskStep::Create, DiskStep::Write, DiskStep::Sync, DiskStep::Close, DiskStep::Rename}) {
    failing = step;
    setDiskCheck(failTheChosenStep);
    EXPECT_FALSE(writeAtomically(path, "new"));
    // The check is global and would otherwise also fail the final write and later tests.
    setDiskCheck(nullptr);
    EXPECT_EQ(read(path), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"infouser.dat"});
  }
  EXPECT_TRUE(writeAtomically(path, "new"));
  EXPECT_EQ(read(path), "new");
}

TEST(AtomicFileTest, DraftsThatKillsLeftGoWhenTheFolderIsOpened) {
  const support::TempDir dir;
  const std::string data = dir / "data";
  fs::create_directories(data + "/res");
  // As a kill just before the rename leaves them, beside files that only look alike.
  for (const std::string name :
       {"infouser.dat.draft-a8Kx2Q", "Seasion1.dat.draft-000000", "res/7.draft-b1b1b1", "setting.bin",
        "draft-a8Kx2Q", ".draft-a8Kx2Q", "notes.draft-", "1234567"}) {
    std::ofstream(data + "/" + name) << "bytes";
  }
  ASSERT_TRUE(setWritableDirectory(data));
  // What stays lacks a part of a draft's name: ".draft-a8Kx2Q" has nothing before the mark,
  // "notes.draft-" nothing after it.
  EXPECT_EQ(namesIn(data), (std::vector<std::string>{".draft-a8Kx2Q", "1234567", "draft-a8Kx2Q",
                                                     "notes.draft-", "res", "setting.bin"}));
  // The sweep does not go down into subfolders.
  EXPECT_EQ(namesIn(data + "/res"), std::vector<std::string>{"7.draft-b1b1b1"});
}

}  // namespace
}  // namespace engine::files

/*
 * Checks that Storeage replaces a file completely or leaves the old one as it was, and that the
 * cipher chains its bytes. The failing writes run in child processes through EXPECT_EXIT, because
 * the limits they set hold for the whole process.
 */
#include "framework/core/Storeage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "framework/core/Cipher.h"
#include "support/paths/Paths.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

class StoreageTest : public testing::Test {
 protected:
  std::string contents() {
    std::string bytes;
    store_.readFile(path_, &bytes);
    return bytes;
  }

  /// Writes more than the process is allowed to put in a file, which raises SIGXFSZ half-way.
  long writePastTheLimit() {
    // SIGXFSZ dumps core by default, so the core size is set to zero to keep such a file from
    // appearing.
    const rlimit noCore{0, 0};
    const rlimit small{100, 100};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &small);
    return store_.write(path_, std::string(1000, 'n'));
  }

  Storeage& store_ = *Storeage::getInstance();
  support::TempDir dir_;
  std::string path_ = dir_ / "save";
};

TEST_F(StoreageTest, ReplacesAFileForTheUserAlone) {
  std::string bytes = "stale";
  EXPECT_EQ(store_.readFile(path_, &bytes), -1);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(store_.write(dir_ / "no/folder", "x"), -1);

  EXPECT_EQ(store_.write(path_, "a longer first text"), 19);
  // The length is given because the text would otherwise end at its zero byte.
  EXPECT_EQ(store_.write(path_, "a\0b", 3), 3);
  EXPECT_EQ(contents(), std::string("a\0b", 3));
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoreageTest, AFullDiskOrAKillLeavesTheOldFile) {
  store_.write(path_, "old");
  const auto fillDisk = [this] {
    // With the signal ignored, the write past the limit returns an error instead of killing the
    // process, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    _exit(writePastTheLimit() == -1 ? 0 : 1);
  };
  EXPECT_EXIT(fillDisk(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(contents(), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), {}), 1) << "a draft was left behind";

  EXPECT_EXIT(writePastTheLimit(), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(contents(), "old");
}

TEST(CipherTest, ChainsEachByteToTheOneBefore) {
  EXPECT_EQ(encrypted(std::string(3, '\0'), "\x01"), std::string("\x01\x00\x01", 3));
  // Each output is input, key byte and previous output combined by XOR, with the key repeating:
  // 10^01 = 11, 20^02^11 = 33, F0^01^33 = C2.
  EXPECT_EQ(encrypted("\x10\x20\xF0", "\x01\x02"), "\x11\x33\xC2");
  EXPECT_EQ(decrypted("\x11\x33\xC2", "\x01\x02"), "\x10\x20\xF0");
}

}  // namespace
}  // namespace tarvo

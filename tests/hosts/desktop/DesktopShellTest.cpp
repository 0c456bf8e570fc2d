/*
 * Drives the desktop shell through the bridge that the game calls, and checks the events that come
 * back. The fixture is the bridge's delegate: a request goes out through bridge_, the reply waits
 * as a main-thread task, and answer() runs the tasks, takes the one event out of events_ and
 * parses its text. The writable directory is shared state that decides which device and account
 * the shell speaks for, so the identity tests switch it between temporary folders. The locale test
 * stands apart and works on environment variables alone.
 */
#include "desktop/shell/DesktopShell.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/MainThread.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "framework/core/ZrObject.h"
#include "framework/native/NativeUtils.h"
#include "support/paths/Paths.h"
#include "support/paths/SpoiltPlaces.h"

namespace desktop {
namespace {

using tarvo::ZrObject;

class DesktopShellTest : public testing::Test, public tarvo::NativeDelegate {
 protected:
  DesktopShellTest() {
    engine::files::setWritableDirectory(data_.path());
    engine::installShell(&shell_);
    bridge_.setDelegate(this);
  }

  void recvNativeData(tarvo::NativeEvent event, const char* text, int length) override {
    events_.emplace_back(event, std::string(text, length));
  }

  /// What the one event of the next frame says.
  engine::Shared<ZrObject> answer(tarvo::NativeEvent expected) {
    EXPECT_TRUE(events_.empty()) << "answered from inside the call";
    engine::runMainThreadTasks();
    // Taking the list out leaves it empty for the next call. The match is on the whole list, so a
    // second event fails it as much as a wrong one.
    const auto events = std::exchange(events_, {});
    EXPECT_THAT(events, testing::ElementsAre(testing::Key(expected)));
    // A failed expectation does not stop the test, so with no event at() throws here instead of
    // reading past the end.
    return ZrObject::fromJson(events.at(0).second);
  }

  support::TempDir data_;
  std::vector<std::string> opened_;
  // Declared after opened_, which the callback fills, so that the list is built before the shell
  // and destroyed after it.
  DesktopShell shell_{{.openLink = [this](const std::string& url) { opened_.push_back(url); }}};
  tarvo::NativeUtils& bridge_ = *tarvo::NativeUtils::getInstance();
  std::vector<std::pair<tarvo::NativeEvent, std::string>> events_;
};

TEST_F(DesktopShellTest, GivesEachPurchaseItsOwnReceipt) {
  const auto buy = [this] {
    bridge_.requestIab("", "gold_50", 0);
    // The value under "data" is JSON inside a string, hence the second parse.
    return ZrObject::fromJson(answer(tarvo::kNativeIabResult1)->getStringByKey("data"));
  };
  const auto receipt = buy();
  EXPECT_EQ(receipt->getStringByKey("productId"), "gold_50");
  EXPECT_NE(receipt->getStringByKey("orderId"), buy()->getStringByKey("orderId"));
}

TEST_F(DesktopShellTest, AnswersVideosInvitationsAndHeartRequestsButNoOtherAdvertisement) {
  // Neither of these two may answer: an event from them would be in the list beside the video's
  // result, and answer() accepts exactly one.
  bridge_.showBanner("unit");
  bridge_.showBillboard();
  bridge_.openVideoAds("video");
  EXPECT_EQ(answer(tarvo::kNativeVideoResult)->toString(), R"({"ec":0,"id":1,"type":1})");

  bridge_.requestFriend("17,23", "Please");
  EXPECT_EQ(answer(tarvo::kNativeFriendRequestResult)->toString(), R"(["17","23"])");

  bridge_.inviteFriends();
  const auto invited = answer(tarvo::kNativeInviteResult);
  EXPECT_EQ(invited->size(), 1u);
  bridge_.inviteFriends();
  EXPECT_NE(answer(tarvo::kNativeInviteResult)->toString(), invited->toString());
}

TEST_F(DesktopShellTest, TheDeviceAndTheAccountBelongToTheDataDirectory) {
  const auto identity = [this] {
    bridge_.facebookLogin();
    return std::pair(bridge_.getDeviceId(), answer(tarvo::kNativeFacebookLogin)->getStringByKey("id"));
  };
  const auto first = identity();
  EXPECT_NE(first.first, first.second);

  const support::TempDir other;
  engine::files::setWritableDirectory(other.path());
  const auto second = identity();
  // Both halves must change. Comparing the pairs as wholes would pass with only one of them new.
  EXPECT_TRUE(second.first != first.first && second.second != first.second);

  engine::files::setWritableDirectory(data_.path());
  EXPECT_EQ(identity(), first);
}

TEST_F(DesktopShellTest, TheDeviceKeepsItsIdWhenOneOfItsFilesIsDamagedOrLost) {
  const std::string defaults = data_ / "defaults.plist";
  const std::string own = data_ / "device.id";
  const std::string id = bridge_.getDeviceId();
  const support::TempDir elsewhere;
  const struct {
    const char* name;
    std::string path;
    const char* bytes;  // null to remove the file
  } damages[] = {
      {"defaults cut short", defaults, "<plist><dict><key>desktopDev"},
      {"defaults lost", defaults, nullptr},
      {"defaults with a folder for the id", defaults,
       "<plist><dict><key>desktopDeviceId</key><dict><key>a</key><string>b</string></dict></dict></plist>"},
      {"defaults with no id of ours", defaults,
       "<plist><dict><key>desktopDeviceId</key><string>../not an id</string></dict></plist>"},
      {"own file of noise", own, "\xff\x01 id"},
      {"own file empty", own, ""},
      {"own file lost", own, nullptr},
  };
  // Each row spoils one of the two files and relies on the other to hold the id. The row before
  // must therefore have left both whole again: the fifth row ruins device.id just after the fourth
  // has ruined the defaults.
  for (const auto& damage : damages) {
    // Away, and back as at the next start, when the defaults are read again.
    engine::files::setWritableDirectory(elsewhere.path());
    EXPECT_NE(bridge_.getDeviceId(), id);
    if (damage.bytes) {
      engine::files::writeAtomically(damage.path, damage.bytes);
    } else {
      std::filesystem::remove(damage.path);
    }
    engine::files::setWritableDirectory(data_.path());
    EXPECT_EQ(bridge_.getDeviceId(), id) << damage.name;
    EXPECT_EQ(engine::files::read(own), id) << damage.name;
  }
  // The unreadable text of the first row was set aside under this name, and the six later rows
  // have not replaced it.
  EXPECT_EQ(engine::files::read(defaults + ".damaged"), "<plist><dict><key>desktopDev");

  for (const std::string& path : {defaults, own}) {
    for (const support::SpoiltPlace& place : support::kSpoiltPlaces) {
      engine::files::setWritableDirectory(elsewhere.path());
      std::filesystem::remove(path);
      place.put(path);
      engine::files::setWritableDirectory(data_.path());
      EXPECT_EQ(bridge_.getDeviceId(), id) << path << " " << place.what;
      // Clears whatever was put there, even a folder with contents, on which plain remove would
      // throw.
      std::filesystem::remove_all(path);
    }
  }
}

TEST_F(DesktopShellTest, OpensOnlyWebLinks) {
  // Eight of the ten are refused: other schemes, a web address that is not at the start, one with
  // no host, and those with a space or a line break. The scheme's case does not matter, and shell
  // characters such as $( reach the opener unchanged.
  for (const char* url : {"file:///etc/passwd", "--help", "", "http://", "httpx://a", "javascript:http://a",
                          "http://a --new-window", "http://a\nb", "HTTP://a", "https://a/?b=$(c)"}) {
    bridge_.openUrl(url);
  }
  EXPECT_THAT(opened_, testing::ElementsAre("HTTP://a", "https://a/?b=$(c)"));
}

// LC_ALL goes before LC_MESSAGES, and that before LANG; an empty variable counts as not set. The
// name ends at the country or the encoding: "en_US@euro" gives "en", "C.UTF-8" gives "C".
TEST(DesktopLocaleTest, GivesTheLanguageOfTheFirstLocaleVariableThatIsSet) {
  const struct {
    const char* all;
    const char* messages;
    const char* lang;
    const char* language;
  } kCases[] = {
      {nullptr, nullptr, "vi_VN.UTF-8", "vi"},
      {nullptr, nullptr, "en_GB", "en"},
      {nullptr, nullptr, "vi", "vi"},
      {nullptr, nullptr, "C.UTF-8", "C"},
      {nullptr, "vi_VN", "en_US.UTF-8", "vi"},
      {"en_US@euro", "vi_VN", "vi_VN", "en"},
      {"", nullptr, "vi_VN", "vi"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const auto& row : kCases) {
    for (const auto& [variable, value] :
         {std::pair{"LC_ALL", row.all}, {"LC_MESSAGES", row.messages}, {"LANG", row.lang}}) {
      // Each row sets or clears all three, since the environment would otherwise carry a value
      // over from the row before.
      value ? setenv(variable, value, true) : unsetenv(variable);
    }
    EXPECT_EQ(localeLanguage(), row.language) << (row.lang ? row.lang : "no LANG");
  }
}

}  // namespace
}  // namespace desktop

/*
 * Runs the resource manager against a local HTTP server and a temporary folder, for single
 * pictures kept in a cache and for whole updates described by a manifest. Picture answers are
 * noted in answers_, and the delegate calls of an update are strung together in story_, so that
 * one comparison checks their order as well. A test waits with awaitHttpReplies() or awaitStory()
 * before it looks at what a download left behind.
 */
#include "framework/resources/ResourceManager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/core/MainThread.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/files/SetAside.h"
#include "engine/render/Image.h"
#include "framework/core/Format.h"
#include "framework/core/MD5.h"
#include "framework/core/ZrObject.h"
#include "support/engine/HttpServer.h"
#include "support/engine/TcpPeer.h"
#include "support/engine/Zip.h"
#include "support/paths/Paths.h"
#include "support/paths/SpoiltPlaces.h"

namespace tarvo {
namespace {

using engine::ValueMap;
using engine::files::exists;
using engine::files::read;
using testing::ElementsAre;

class ResourceManagerThreadsTest : public testing::Test, public ResourceManagerDelegate {
 protected:
  ResourceManagerThreadsTest() {
    engine::files::setWritableDirectory(home_);
    manager_ = ResourceManager::getInstance();
    manager_->setResourceDelegate(this);
  }
  // The threads end in the destructor's body, while the members that the callbacks write to still
  // exist.
  ~ResourceManagerThreadsTest() override { engine::shutDownThreads(); }

  void onFileStarted(int index, int failures, int count) override {
    story_ += formatText("%d/%d after %d failed, ", index, count, failures);
  }
  void onDownloadPercent(float percent) override { percent_ = percent; }
  void onDownloadFailed() override { story_ += "failed, "; }
  void onUpdateFinished() override { story_ += "finished"; }

  /// Answers are told apart by the width of the picture.
  void ask(engine::RefCounted* subject, const std::string& name) {
    manager_->downloadResource(
        subject, server_.url("/picture"), [this, name](const std::string& path, auto, auto) {
          const auto picture = engine::Image::load(path);
          answers_.push_back(name + " " + std::to_string(picture ? picture->width() : 0));
        });
  }
  static std::string picture(int width, int height = 1) {
    return engine::Image(width, height).encodePng().value();
  }

  static ValueMap asset(const std::string& file, const char* version = "1") {
    return {{"filename", file}, {"version", version}, {"compress", file.ends_with(".zip")}};
  }
  void startUpdate(const ValueMap& assets, const std::string& file = "local.plist") {
    server_.reply("/manifest",
                  engine::plist::format({{"version", "1"}, {"filename", file}, {"assets", assets}}));
    story_.clear();
    EXPECT_TRUE(manager_->startUpdate(server_.url("/manifest")));
  }
  std::string awaitStory() {
    return support::runTasksUntil([this] { return !manager_->isUpdating(); }) ? story_ : "never ended";
  }
  std::string update(const ValueMap& assets, const std::string& file = "local.plist") {
    startUpdate(assets, file);
    return awaitStory();
  }
  // Each entry holds its own name as its content, which is what the tests read back after
  // unpacking.
  std::string zipOf(const std::vector<std::string>& names) {
    return *read(support::writeZip(dir_ / "z", names));
  }

  support::TempDir dir_;
  // Paths are made by plain joining, so the slash at the end is needed. dir_ must stay declared
  // above, as it has to be initialised first.
  std::string home_ = dir_ / "home/";
  support::HttpServer server_;
  ResourceManager* manager_;
  std::vector<std::string> answers_;
  std::string story_;
  float percent_ = 0;
};

// A second request by the same subject replaces its first, so "withdrawn" is never answered, while
// requests with no subject stand side by side. The cached answer is checked with no wait, so it
// has to come within the call itself. The last count shows that the manager has let go of the
// subject.
TEST_F(ResourceManagerThreadsTest, RequestersShareOneDownloadAndThenItsFile) {
  server_.reply("/picture", picture(3));
  const auto subject = ZrObject::map();
  ask(subject.get(), "withdrawn");
  ask(nullptr, "first");
  ask(subject.get(), "second");
  EXPECT_FALSE(manager_->checkObj(server_.url("/picture"), subject.get()));
  ASSERT_TRUE(support::awaitHttpReplies());
  ask(nullptr, "cached");

  EXPECT_THAT(answers_, ElementsAre("first 3", "second 3", "cached 3"));
  EXPECT_EQ(server_.requests().size(), 1u);
  EXPECT_TRUE(exists(home_ + "res/onl_" + md5(server_.url("/picture"))));
  EXPECT_EQ(subject->useCount(), 1);
}

TEST_F(ResourceManagerThreadsTest, AFailedDownloadAnswersNobodyAndIsNotCached) {
  const std::string png = picture(3);
  struct Case {
    const char* name;
    std::string body;
    int status;
  };
  // Two of the three come with status 200, so the body itself has to prove to be a picture before
  // it is cached.
  for (const Case& failed :
       {Case{"an error", "error page", 500}, Case{"a web page", "<html>Sign in</html>", 200},
        Case{"a picture cut short", png.substr(0, png.size() / 2), 200}}) {
    server_.reply("/picture", failed.body, failed.status);
    ask(nullptr, "unlucky");
    ASSERT_TRUE(support::awaitHttpReplies());
    EXPECT_FALSE(exists(home_ + "res/onl_" + md5(server_.url("/picture")))) << failed.name;
  }
  server_.reply("/picture", png);
  ask(nullptr, "later");
  ASSERT_TRUE(support::awaitHttpReplies());
  EXPECT_THAT(answers_, ElementsAre("later 3"));
}

// Handed out as it was, or holding up the fetch that would replace it, each would never show again.
TEST_F(ResourceManagerThreadsTest, WhatTheCacheHoldsInsteadOfAPictureIsSetAsideAndFetchedAgain) {
  const std::string png = picture(3);
  server_.reply("/picture", png);
  const std::string cached = home_ + "res/onl_" + md5(server_.url("/picture"));
  std::vector<std::pair<std::string, std::function<void()>>> damages;
  // The bytes are copied into the function, as it runs after this loop and its list are gone.
  for (const std::string& bytes : {std::string("\x89PNG\r\n\x1a\n noise"), png.substr(0, png.size() / 2)})
    damages.emplace_back("damaged bytes", [&, bytes] { engine::files::writeAtomically(cached, bytes); });
  for (const support::SpoiltPlace& place : support::kSpoiltPlaces)
    damages.emplace_back(place.what, [&] { place.put(cached); });

  for (const auto& [what, damage] : damages) {
    // Both places are cleared so that each case starts alike and its damaged copy can take number
    // 0 again.
    std::filesystem::remove_all(cached);
    std::filesystem::remove_all(engine::files::damagedCopy(cached, 0));
    damage();
    answers_.clear();
    ask(nullptr, "again");
    ASSERT_TRUE(support::awaitHttpReplies());
    EXPECT_THAT(answers_, ElementsAre("again 3")) << what;
    EXPECT_TRUE(engine::files::isTaken(engine::files::damagedCopy(cached, 0))) << what;
  }

  std::filesystem::remove_all(home_ + "res");
  engine::files::writeAtomically(home_ + "res", "a file in the folder's place");
  answers_.clear();
  ask(nullptr, "into a folder again");
  ASSERT_TRUE(support::awaitHttpReplies());
  EXPECT_THAT(answers_, ElementsAre("into a folder again 3"));
  EXPECT_EQ(read(home_ + "res.damaged"), "a file in the folder's place");
}

// The width is measured from the file handed out, so it is the stored picture that shrinks, here
// from 4096 to 1024, a quarter.
TEST_F(ResourceManagerThreadsTest, APictureIsKeptNoLargerThanItIsShown) {
  server_.reply("/picture", picture(4096, 2048));
  ask(nullptr, "large");
  ASSERT_TRUE(support::awaitHttpReplies());
  EXPECT_THAT(answers_, ElementsAre("large 1024"));
}

// Plain files land in tmp/, and archives are unpacked in res/ under their name without .zip. The
// second run changes only the manifest's own name and must fetch nothing. The third raises one
// version from 1 to 2, so /a is asked for twice in all and /b once.
TEST_F(ResourceManagerThreadsTest, UpdatesOnlyWhatHasChanged) {
  server_.reply("/a", "plain");
  server_.reply("/b", zipOf({"art/cue.png"}));
  ValueMap assets{{server_.url("/a"), asset("a.txt")}, {server_.url("/b"), asset("pack.zip")}};
  EXPECT_EQ(update(assets), "1/2 after 0 failed, 2/2 after 0 failed, finished");
  EXPECT_EQ(percent_, 100);
  EXPECT_EQ(read(home_ + "tmp/a.txt"), "plain");
  EXPECT_EQ(read(home_ + "res/pack/art/cue.png"), "art/cue.png");

  EXPECT_EQ(update(assets, "renamed.plist"), "finished");
  assets[server_.url("/a")] = asset("a.txt", "2");
  EXPECT_EQ(update(assets), "1/1 after 0 failed, finished");
  EXPECT_EQ(server_.requests("/a").size(), 2u);
  EXPECT_EQ(server_.requests("/b").size(), 1u);
}

// All three assets fail at first, so whatever their order the third starts with two failures
// behind it. None of them counts as done, and the second run fetches all three again though their
// versions are unchanged.
TEST_F(ResourceManagerThreadsTest, FailedAndInterruptedDownloadsAreTriedAgain) {
  support::TcpPeer flaky;
  const auto answer = [&flaky](const std::string& body) {
    ASSERT_TRUE(flaky.accept());
    flaky.receiveThrough("\r\n\r\n");
    // The header promises ten bytes: "01234" followed by the hang-up is a download cut off,
    // "0123456789" a whole one.
    flaky.send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n" + body);
    flaky.hangUp();
  };
  server_.reply("/damaged", "not an archive");
  // A mark in the server's manifest must not count as proof that this file was fetched.
  ValueMap claimsToBeDone = asset("missing.txt");
  claimsToBeDone["updated"] = true;
  const ValueMap assets{{formatText("http://127.0.0.1:%d/", flaky.port()), asset("cut.txt")},
                        {server_.url("/damaged"), asset("damaged.zip")},
                        {server_.url("/missing"), claimsToBeDone}};

  startUpdate(assets);
  EXPECT_FALSE(manager_->startUpdate(server_.url("/manifest")));
  answer("01234");
  EXPECT_THAT(awaitStory(), testing::HasSubstr("3/3 after 2 failed"));
  EXPECT_FALSE(exists(home_ + "tmp/cut.txt") || exists(home_ + "tmp/missing.txt"));

  server_.reply("/damaged", zipOf({"mended"}));
  server_.reply("/missing", "found");
  startUpdate(assets);
  answer("0123456789");
  EXPECT_THAT(awaitStory(), testing::EndsWith("3/3 after 0 failed, finished"));
  EXPECT_EQ(read(home_ + "tmp/cut.txt"), "0123456789");
}

TEST_F(ResourceManagerThreadsTest, AHostileManifestReachesNoFileButItsOwn) {
  const std::string save = home_ + "infouser.dat";
  engine::files::writeAtomically(save, "progress");
  for (const std::string& name :
       std::vector<std::string>{"../evil", dir_ / "evil", "..", "", "infouser.dat"}) {
    // A refused name ends the update at once, with no "finished" after the failure.
    EXPECT_EQ(update({}, name), "failed, ") << name;
  }

  // The names climb out of their folders: from home/tmp, ../infouser.dat reaches the save and
  // ../../evil reaches dir_, as ../../../evil does from home/res/slip. The fourth asset starts
  // after two failures and is refused as well.
  server_.reply("", zipOf({"../../../evil"}));
  EXPECT_THAT(
      update({{"file://" + save, asset("copy")},
              {server_.url("/1"), asset("../infouser.dat")},
              {server_.url("/2"), asset("slip.zip")},
              {server_.url("/3"), asset("../../evil")}}),
      testing::EndsWith("4/4 after 2 failed, failed, finished"));  // the archive passes over its entry
  EXPECT_EQ(read(save), "progress");
  EXPECT_FALSE(exists(dir_ / "evil") || exists(home_ + "tmp/copy"));

  server_.reply("/page", "<html>Sign in to this network</html>");
  story_.clear();
  manager_->startUpdate(server_.url("/page"));
  EXPECT_EQ(awaitStory(), "failed, ");
}

// Waiting for the request to /a makes sure that the shutdown falls in the middle of a download.
// The destructor calls shutDownThreads() again afterwards, so that call must bear repeating.
TEST_F(ResourceManagerThreadsTest, ShutdownAbandonsAnUpdate) {
  server_.hold("/a");
  startUpdate({{server_.url("/a"), asset("a")}, {server_.url("/b"), asset("b")}});
  ASSERT_TRUE(server_.awaitRequests(1, "/a"));
  engine::shutDownThreads();
  EXPECT_FALSE(manager_->isUpdating());
  EXPECT_TRUE(server_.requests("/b").empty());
}

}  // namespace
}  // namespace tarvo

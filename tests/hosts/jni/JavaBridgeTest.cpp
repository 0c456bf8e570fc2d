#include <gmock/gmock.h>
#include <jni.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "desktop/window/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "framework/core/CronJob.h"
#include "framework/native/NativeUtils.h"
#include "framework/native/ShellCalls.h"
#include "screens/popups/ButtonLogin.h"
#include "screens/splash/SplashScreen.h"
#include "services/manager/GameManager.h"
#include "support/paths/Paths.h"

/// A JVM never frees what it holds, and holds it where the leak detector does not look.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the leak detector asks for.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

using testing::ElementsAre;

constexpr int kThrows = -1;
constexpr double kStartOfTime = 1'700'000'000;  // s since the epoch
/// Ten seconds of frames: the intro plays and the panel slides in in less.
constexpr int kFramesForTheSplash = 600;
/// Time in the background, of which the scheduler counts none.
constexpr double kWhileAway = 10;  // s
/// Long enough for a worker that was wrongly awake to make a pass.
constexpr std::chrono::milliseconds kWorkerWake{50};

/// With -Xcheck:jni the JVM prints only to complain.
jint complain(FILE*, const char* format, va_list arguments) {
  char line[512];
  const int length = std::vsnprintf(line, sizeof line, format, arguments);
  ADD_FAILURE() << line;
  return length;
}

/// A process can have one JVM, once.
JNIEnv* java() {
  static JNIEnv* const env = [] {
    std::string check = "-Xcheck:jni";
    std::string classes = "-Djava.class.path=" + support::buildPath("tests/hosts/test_shell.jar");
    std::string printer = "vfprintf";
    JavaVMOption options[] = {{check.data()}, {classes.data()}, {printer.data(), (void*)complain}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
    JavaVM* vm = nullptr;
    void* created = nullptr;
    if (JNI_CreateJavaVM(&vm, &created, &arguments) != JNI_OK) std::abort();
    return static_cast<JNIEnv*>(created);
  }();
  return env;
}

/// The references that a call makes are let go at its end: this thread never returns to Java to free them.
template <class... Texts>
void callShell(const char* method, const Texts&... texts) {
  constexpr jint kReferences = 8;
  const std::string signature = ((void(texts), "Ljava/lang/String;") + ... + std::string(")V"));
  java()->PushLocalFrame(kReferences);
  const jclass shell = java()->FindClass("core/global/util/NativeHelper");
  java()->CallStaticVoidMethod(shell, java()->GetStaticMethodID(shell, method, ("(" + signature).c_str()),
                               java()->NewStringUTF(texts.c_str())...);
  if (java()->ExceptionCheck()) {
    java()->ExceptionDescribe();
    ADD_FAILURE() << method << " has thrown";
  }
  java()->PopLocalFrame(nullptr);
}

class JavaBridgeTest : public testing::Test, public tarvo::NativeDelegate {
 protected:
  JavaBridgeTest() {
    callShell("load", support::buildPath("lib/libkavo.so"));
    callShell("setNetwork", std::string("up"));
    bridge_.setDelegate(this);
  }

  void recvNativeData(tarvo::NativeEvent event, const char* text, int length) override {
    heard_.push_back(std::to_string(event) + " " + std::string(text, length));
  }

  tarvo::NativeUtils& bridge_ = *tarvo::NativeUtils::getInstance();
  std::vector<std::string> heard_;
};

TEST_F(JavaBridgeTest, PassesCallsAndTextsBothWays) {
  bridge_.sendMail("Mời 🎱", std::string("a\0b", 3), "\xFF");
  tarvo::onActionJNI(4, 2, 1);
  tarvo::onActionJNI(5, 1, 2);
  tarvo::showEditBoxJNI(7, "tên", 1.5f, {1, 2, 3, 4}, {5, 6, 7, 8});
  EXPECT_THAT(heard_, ElementsAre(std::string("17 Mời 🎱|a") + '\0' + "b|\uFFFD|6", "4 2|1", "5 ",
                                  "7 tên 1.5 1234 5.0 6.0 7.0 8.0"));
  EXPECT_EQ(bridge_.getDeviceId(), "máy 🎱");
  EXPECT_EQ(bridge_.getVersion(), "");
  EXPECT_TRUE(bridge_.isNetworkAvailable());
}

TEST_F(JavaBridgeTest, OutlivesMissingMethodsExceptionsStrangeThreadsAndManyCalls) {
  EXPECT_FALSE(bridge_.isSmsAvailable());
  tarvo::onActionJNI(kThrows, "", "", "");
  EXPECT_EQ(tarvo::getDataJNI(kThrows), "");
  std::thread([this] { EXPECT_EQ(bridge_.getDeviceId(), "máy 🎱"); }).join();
  for (int i = 0; i < 1000; ++i) bridge_.openUrl(bridge_.getDeviceId());
  EXPECT_EQ(heard_.size(), 1000u);
}

/// Whether the title screen has come in and its panel, with the play button, has come to rest.
bool splashIsIn() {
  const auto* splash = dynamic_cast<const kavo::SplashScreen*>(kavo::manager().currentScreen());
  if (!splash || !splash->isUpdating() || !splash->getPlayButton()->isVisible()) return false;
  const engine::Node& area = *splash->getLoginArea();
  return area.position() == splash->getPanel()->getContentSize().center() && !area.hasActions();
}

std::string playButtonText() {
  return dynamic_cast<const kavo::SplashScreen&>(*kavo::manager().currentScreen())
      .getPlayButton()
      ->getLabel()
      ->string();
}

desktop::Window openSurface() {
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  setenv("ALSOFT_DRIVERS", "null", true);
  return {"", 800, 480};
}

/// The game on a window's context. Offline, it asks nothing of any server; each frame of the shell's is one
/// interval later.
class JavaGameTest : public JavaBridgeTest {
 protected:
  JavaGameTest() {
    callShell("setNetwork", std::string("down"));
    engine::clock::drive(kStartOfTime);
  }

  /// Each run has a folder of its own, so that each is the game's first start.
  void start(const std::string& language) {
    data_.emplace_back(std::make_unique<support::TempDir>());
    callShell("start", support::bundlePath(), data_.back()->path(), language);
    ASSERT_NE(engine::Director::get().scene(), nullptr);
  }

  /// Runs frames until `done`, for at most ten seconds of the game's time.
  bool playUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < kFramesForTheSplash && !done(); ++frame) {
      engine::clock::advance(engine::Director::get().frameInterval());
      callShell("frame");
    }
    return done();
  }

  const desktop::Window surface_ = openSurface();
  std::vector<std::unique_ptr<support::TempDir>> data_;
};

TEST_F(JavaGameTest, TheShellStartsDrivesAndStopsTheGame) {
  start("en");
  std::vector<std::string> seen;
  const auto cover = engine::make<engine::Node>();
  engine::Director::get().scene()->addChild(cover, 1000000);
  engine::TouchListener finger;
  finger.onBegan = [](const engine::Touch&) { return true; };
  finger.onEnded = [&](const engine::Touch& touch) {
    EXPECT_EQ(touch.location, (engine::Vec2{100, 200}));
    seen.push_back("finger " + std::to_string(touch.id));
  };
  finger.attach(*cover);
  engine::Input& input = engine::Input::get();
  input.setWantsKeyboard(true);
  const auto text = input.onText([&](std::string_view typed) { seen.emplace_back(typed); });
  const auto keys = input.onKeyReleased([&](engine::Key key) { seen.push_back(std::to_string(int(key))); });
  engine::runOnMainThread([&] { seen.emplace_back("frame"); });

  callShell("play");
  EXPECT_THAT(seen, ElementsAre("finger 3", "ệ", "10", "frame"));
  cover->removeFromParent();

  EXPECT_TRUE(playUntil(splashIsIn));
  callShell("stop");
  EXPECT_EQ(engine::Director::get().scene(), nullptr);
}

TEST_F(JavaGameTest, AFirstStartSpeaksTheDevicesLanguage) {
  const struct {
    const char* device;
    const char* play;
  } kCases[] = {{"en", "PLAY NOW"}, {"vi", "CHƠI NGAY"}, {"", "PLAY NOW"}};
  for (const auto& row : kCases) {
    start(row.device);
    ASSERT_TRUE(playUntil(splashIsIn));
    EXPECT_EQ(playButtonText(), row.play) << "device \"" << row.device << '"';
    callShell("stop");
  }
}

TEST_F(JavaGameTest, ANewRunOfTheEngineRunsJobsAndPausesThem) {
  start("en");
  callShell("stop");
  start("en");
  std::string ran;
  const auto job = [&](const char* name, int seconds) {
    return engine::make<tarvo::Job>(name, seconds, [&ran, name] { ran += name; });
  };
  tarvo::CronJob& scheduler = *tarvo::CronJob::getInstance();
  scheduler.addJob(job("first", 0));
  EXPECT_TRUE(playUntil([&] { return ran == "first"; }));

  callShell("pause");
  const auto waiting = job(" second", 1);
  scheduler.addJob(waiting);
  engine::clock::advance(kWhileAway);
  std::this_thread::sleep_for(kWorkerWake);
  EXPECT_EQ(waiting->getTime(), 1);
  callShell("resume");
  EXPECT_TRUE(playUntil([&] { return ran == "first second"; }));
  callShell("stop");
}

}  // namespace

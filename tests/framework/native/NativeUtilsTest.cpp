/*
 * Checks how NativeUtils turns its calls into a numeric code with up to three texts for the native
 * shell. The first test records them with a RecordingShell, and the second makes the calls without
 * one and expects plain defaults.
 */
#include "framework/native/NativeUtils.h"

#include <gtest/gtest.h>

#include "support/engine/RecordingShell.h"

namespace tarvo {
namespace {

using Actions = std::vector<support::RecordingShell::Action>;

TEST(NativeUtilsTest, SendsTheCodesAndTextsThatTheShellExpects) {
  support::RecordingShell shell;
  NativeUtils& bridge = *NativeUtils::getInstance();
  bridge.requestIab("", "gold_50", 0);
  bridge.vibrate(200);
  bridge.shareLink("a\"", "b", "c", "d");
  bridge.reminderNewHeart(3600, "Play", "Full");
  bridge.showBanner("unit");
  bridge.showBillboard();
  bridge.showNativeAds(1.5f, 2, 300, 80, true, "unit");
  bridge.hideNativeAds();
  bridge.openVideoAds("{\"a\":1}");

  // Numbers travel as text. The calls about banners and ads share code 52 and differ by the type
  // inside a JSON text with sorted keys. JSON given as data stays a text, so its quotes are
  // escaped once more.
  const Actions expected{
      {19, "", "gold_50", "0"},
      {36},
      {48, R"(["a\"","b"])", "c", "d"},
      {50, "3600", "Play", "Full"},
      {52, R"({"show":1,"type":1,"unitId":"unit"})"},
      {52, R"({"show":1,"type":2})"},
      {52, R"({"height":80,"isContent":true,"show":1,"type":3,"unitId":"unit","width":300,"x":1.5,"y":2})"},
      {52, R"({"show":0,"type":3})"},
      {52, R"({"data":"{\"a\":1}","type":4})"},
  };
  EXPECT_EQ(shell.actions, expected);
}

TEST(NativeUtilsTest, WorksWithNoShellAndNoDelegate) {
  NativeUtils& bridge = *NativeUtils::getInstance();
  bridge.openUrl("https://kavo.invalid");
  bridge.recvNativeData(kNativeHideLoading, "", 0);
  EXPECT_EQ(bridge.getDeviceId(), "");
  EXPECT_FALSE(bridge.isNetworkAvailable());
  EXPECT_EQ(bridge.getDtid() + bridge.getSpid(), "10");
}

}  // namespace
}  // namespace tarvo

// The events that the shell sends into the game, each with a text from outside: a purchase, contacts, a
// login, a video's result. The first byte picks the event, the screen, the map or the table, and whether the
// text comes as the desktop shell sends it, in UTF-8, or as the Java shell does, in UTF-16 that the bridge
// turns into UTF-8; the rest is the text.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/core/Utf8.h"
#include "framework/native/NativeCodes.h"
#include "framework/native/NativeUtils.h"
#include "fuzz/support/RunningGame.h"

namespace {

using namespace tarvo;

/// Those that the game knows, and one that it does not.
constexpr NativeEvent kEvents[] = {
    kNativeHideLoading,    kNativeFacebookLogin,       kNativeIabResult1,
    kNativeIabResult2,     kNativeIabResult3,          kNativeDeviceToken,
    kNativeContacts,       kNativeInviteResult,        kNativeVideoResult,
    kNativeHideDefaultAds, kNativeFriendRequestResult, static_cast<NativeEvent>(-1),
};
constexpr uint8_t kFromJava = 0x80;
constexpr uint8_t kAtTheTable = 0x40;

std::string textOf(bool fromJava, const uint8_t* bytes, size_t size) {
  if (!fromJava) return {reinterpret_cast<const char*>(bytes), size};
  std::u16string units(size / 2, u'\0');
  std::memcpy(units.data(), bytes, units.size() * 2);
  return engine::utf8::fromUtf16(units).text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  support::GameStage& game = fuzz::runningGame();
  const NativeEvent event = kEvents[(data[0] & ~(kFromJava | kAtTheTable)) % std::size(kEvents)];
  const std::string text = textOf(data[0] & kFromJava, data + 1, size - 1);
  fuzz::show(game, data[0] & kAtTheTable ? fuzz::Screen::Table : fuzz::Screen::Map);
  NativeUtils::getInstance()->recvNativeData(event, text.c_str(), static_cast<int>(text.size()));
  fuzz::settle(game);
  return 0;
}

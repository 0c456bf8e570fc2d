#include "desktop/shell/DesktopShell.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string_view>

#include "desktop/shell/Network.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "framework/core/Format.h"
#include "framework/core/ZrObject.h"
#include "framework/native/NativeUtils.h"

namespace desktop {
namespace {

using tarvo::NativeAction;
using tarvo::NativeQuery;
using tarvo::ZrObject;

constexpr const char* kBundleId = "kavo.desktop";
constexpr const char* kAccountName = "Player";
/// The local service honours receipts with this signature; a real one must not.
constexpr const char* kSandboxSignature = "sandbox";
/// There is one video, from one source.
constexpr int kVideoId = 1;
constexpr int kVideoSource = 1;

/// Not from the game's own numbers, which can be seeded: a device id is all that a login takes.
std::string newId() {
  std::random_device source;
  return tarvo::formatText("%08x%08x%08x%08x", source(), source(), source(), source());
}

/// An id that lasts from run to run, kept twice: in the user defaults, and in a file of its own. The service
/// knows the player, and the gold bought, by the device's id, so one damaged file must not make it new.
struct LastingId {
  std::string_view key;   // in the user defaults
  std::string_view file;  // in the writable directory
};
constexpr LastingId kDeviceId{"desktopDeviceId", "device.id"};
constexpr LastingId kAccountId{"desktopAccountId", "account.id"};

/// Longer than any id that `newId` makes.
constexpr size_t kLongestId = 64;

/// Whether `newId` could have made the text: a copy that holds anything else is damaged.
bool isLikeAnId(const std::string& text) {
  return text.size() <= kLongestId &&
         std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter); });
}

/// The id that the file holds; empty when it is missing or holds anything else.
std::string idInFile(const std::string& path) {
  const std::string text = engine::files::read(path, kLongestId).value_or("");
  return isLikeAnId(text) ? text : std::string();
}

std::string lastingId(const LastingId& id) {
  // Without a writable directory both copies live in memory only.
  const std::string folder = engine::files::writableDirectory();
  const std::string path = folder.empty() ? std::string() : folder + std::string(id.file);
  const std::string copy = path.empty() ? std::string() : idInFile(path);
  std::string kept = engine::userDefaults::getString(id.key);
  // A damaged copy in the defaults would otherwise be written over the sound one in the file.
  if (kept.empty() || !isLikeAnId(kept)) kept = copy.empty() ? newId() : copy;

  if (!path.empty() && copy != kept && !engine::files::writeAtomically(path, kept)) {
    engine::log("Cannot write %s", path.c_str());
  }
  engine::userDefaults::set(id.key, kept);
  return kept;
}

void report(tarvo::NativeEvent event, const engine::Shared<ZrObject>& detail) {
  engine::runOnMainThread([event, text = detail->toString()] {
    tarvo::NativeUtils::getInstance()->recvNativeData(event, text.c_str(), static_cast<int>(text.size()));
  });
}

/// Nothing is paid, so no purchase is kept to be handed in again.
void sell(const std::string& productId) {
  const auto receipt = ZrObject::map({{"orderId", newId()}, {"productId", productId}});
  report(tarvo::kNativeIabResult1,
         ZrObject::map({{"data", receipt->toString()}, {"signature", kSandboxSignature}}));
}

void advertise(const std::string& request) {
  if ((*ZrObject::fromJson(request))["type"].asInt() != static_cast<int>(tarvo::AdvertType::Video)) return;
  report(tarvo::kNativeVideoResult, ZrObject::map({{"ec", 0}, {"id", kVideoId}, {"type", kVideoSource}}));
}

void inviteSomeone() { report(tarvo::kNativeInviteResult, ZrObject::list({newId()})); }

/// The game itself sends the requests, once it hears whom the player has confirmed: here, all of them.
void askForHearts(const std::string& friendIds) {
  const auto asked = ZrObject::list();
  std::istringstream ids(friendIds);
  for (std::string id; std::getline(ids, id, ',');) asked->add(id);
  report(tarvo::kNativeFriendRequestResult, asked);
}

}  // namespace

void DesktopShell::onAction(int code, const std::string& first, const std::string& second,
                            const std::string& /*third*/) {
  switch (static_cast<NativeAction>(code)) {
    case NativeAction::OpenUrl:
      return openLink(first);
    case NativeAction::RequestIab:
      return sell(second);
    case NativeAction::Advertising:
      return advertise(first);
    case NativeAction::FacebookLogin:
      return signIn();
    case NativeAction::InviteFriends:
      return inviteSomeone();
    case NativeAction::RequestFriend:
      return askForHearts(first);
    default:
      return;  // The rest is a phone's business, and the game waits for no answer to it.
  }
}

std::string DesktopShell::getData(int code) {
  switch (static_cast<NativeQuery>(code)) {
    case NativeQuery::DeviceId:
      return lastingId(kDeviceId);
    case NativeQuery::BundleId:
      return kBundleId;
    case NativeQuery::Version:
      return KAVO_VERSION;
    default:
      return {};
  }
}

void DesktopShell::signIn() const {
  const std::string account = lastingId(kAccountId);
  const std::string token = machine_.accessTokenFor ? machine_.accessTokenFor(account) : newId();
  report(tarvo::kNativeFacebookLogin,
         ZrObject::map({{"id", account}, {"fullname", kAccountName}, {"atoken", token}}));
}

void DesktopShell::openLink(const std::string& url) const {
  // Links come from the service, and the system's opener would also run programs and open files.
  if (isWebAddress(url)) {
    machine_.openLink(url);
  } else {
    engine::log("Not opening a link that is not http or https");
  }
}

std::string localeLanguage() {
  // In the order in which the C library gives them precedence for messages.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    const std::string_view locale = value ? value : "";
    if (!locale.empty()) return std::string(locale.substr(0, locale.find_first_of("_.@")));
  }
  return {};
}

}  // namespace desktop

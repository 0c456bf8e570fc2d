// The game service's replies, parsed and marked as the API client marks them, and handed to the game: its
// records, the saved game and the shown screen take each one in. The first byte picks the screen, the map or
// the table, and the request that the reply answers; the rest is its body.
#include <cstdint>
#include <string_view>

#include "framework/core/Keys.h"
#include "framework/core/ZrObject.h"
#include "fuzz/support/RunningGame.h"
#include "services/api/ApiDelegate.h"

namespace {

using kavo::RequestKey;

constexpr int kFirstKey = static_cast<int>(RequestKey::ConnectFacebook);
constexpr int kKeys = static_cast<int>(RequestKey::GetSecret) - kFirstKey + 1;
/// The service marks the result of a request for hearts so.
constexpr int kFriendRequestReply = -1036;
constexpr uint8_t kAtTheTable = 0x80;

int requestOf(uint8_t selector) {
  const int index = (selector & ~kAtTheTable) % (kKeys + 1);
  return index < kKeys ? kFirstKey + index : kFriendRequestReply;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  support::GameStage& game = fuzz::runningGame();
  auto reply = tarvo::ZrObject::fromJson({reinterpret_cast<const char*>(data + 1), size - 1});
  // The client passes on only maps, and renews an expired token itself.
  if (!reply->isMap() || reply->getIntByKey(tarvo::gateKey::kEc) == kavo::kEcTokenExpired) return 0;
  reply->add(requestOf(data[0]), tarvo::key::kType);
  fuzz::show(game, data[0] & kAtTheTable ? fuzz::Screen::Table : fuzz::Screen::Map);
  game.game().onApiResponse(0, std::move(reply));
  fuzz::settle(game);
  return 0;
}

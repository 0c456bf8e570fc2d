// The game API's paths that give and take gold.
#include <algorithm>

#include "engine/core/Clock.h"
#include "service/GameApi.h"

namespace service {
namespace {

using tarvo::ZrObject;

struct Pack {
  std::string_view id;
  std::string_view dollars;
  int gold;
};
constexpr Pack kPacks[] = {
    {"gold_50", "0.99", 50},
    {"gold_300", "4.99", 300},
    {"gold_700", "9.99", 700},
};

/// What the desktop's store, which takes no money, signs its receipts with. A real store's signature cannot
/// be checked from here, so no other is honoured.
constexpr std::string_view kSandboxSignature = "sandbox";

/// The game rests its video button for this long after a reward, and the next is paid no sooner.
constexpr int kVideoPause = 60;  // s
constexpr int kVideoWatched = 1;
/// The "awardType" of every video but the one for a replay.
constexpr int kAwardGold = 1;

}  // namespace

Json GameApi::changeGold(const Player& player, int64_t amount) {
  require(players_.addGold(player.id, amount), Code::TooLittleGold);
  return ZrObject::map({{"gold", player.gold + amount}});
}

Json GameApi::listPacks(const Call&) {
  const Json list = ZrObject::list();
  for (const Pack& pack : kPacks) {
    list->add(ZrObject::map({{"package", pack.id}, {"money", pack.dollars}, {"gold", pack.gold}}));
  }
  return ZrObject::map({{"list", list}});
}

// A store hands a receipt in again until it is consumed, so a repeat succeeds and adds nothing.
Json GameApi::topUp(const Call& call) {
  require(call.text("storeSignature") == kSandboxSignature, Code::Forbidden);
  const Json receipt = ZrObject::fromJson(call.text("receipt"));
  const std::string order = (*receipt)["orderId"].asString();
  const std::string product = (*receipt)["productId"].asString();
  const auto* pack = std::ranges::find(kPacks, product, &Pack::id);
  require(!order.empty() && pack != std::end(kPacks), Code::BadRequest);
  return changeGold(call.player, players_.redeem(order) ? pack->gold : 0);
}

// The reply says how many turns were bought, for the table to add.
Json GameApi::buyTurns(const Call& call) {
  Json reply = changeGold(call.player, -setting("turnPrice"));
  reply->add(setting("turnNumber"), "turn");
  return reply;
}

// Charged first: a player who cannot pay gets nothing, even before the refusal rolls the request back.
Json GameApi::buyHearts(const Call& call) {
  Json reply = changeGold(call.player, -setting("heartPrice"));
  players_.setHearts(call.player.id, setting("maxHeart"));
  return reply;
}

// "count" says which rollback of the play this is; the last price holds for all later ones.
Json GameApi::buyRollback(const Call& call) {
  require(call.number("count") >= 1, Code::BadRequest);
  const ZrObject& prices = (*catalogue_.config)["rollbackPrice"];
  const size_t nth = std::min(static_cast<size_t>(call.number("count")), prices.size());
  return changeGold(call.player, -prices[nth - 1].asInt64());
}

Json GameApi::listVideos(const Call&) {
  return ZrObject::map({{"videoAds", catalogue_.config->at("videoAds")}});
}

// Served during the pause too: the game offers a video at any time to a player out of gold or turns.
Json GameApi::openVideo(const Call& call) {
  players_.openVideo(call.player.id);
  return ZrObject::map({{"data", (*catalogue_.config)["videoAds"]["data"].asString()}});
}

// The reply announces a pause. A reward asked for before it is over pays no gold, so that gold comes no
// faster than the game offers it; what else the video was for, turns, a replay or a rollback, the game still
// gives.
Json GameApi::rewardVideo(const Call& call) {
  require(call.number("status") == kVideoWatched, Code::BadRequest);
  require(players_.closeVideo(call.player.id), Code::NoVideo);
  const int64_t now = engine::clock::wallSeconds();
  const bool paused = now < players_.lastVideoPaid(call.player.id) + kVideoPause;
  const bool paysGold = call.number("awardType") == kAwardGold && !paused;
  if (paysGold) players_.payVideo(call.player.id, now);
  const int64_t reward = (*catalogue_.config)["videoAds"]["gold"].asInt64();
  Json reply = changeGold(call.player, paysGold ? reward : 0);
  reply->add(kVideoPause, "wait");
  return reply;
}

}  // namespace service

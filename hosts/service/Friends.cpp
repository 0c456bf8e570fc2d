// The game API's paths between friends: high scores, results on a level, and mail.
#include <algorithm>

#include "service/GameApi.h"

namespace service {
namespace {

using tarvo::ZrObject;

/// A player further down is shown under the list.
constexpr size_t kTopLength = 20;
constexpr int kAvatarVersion = 1;

}  // namespace

// The "avatar" entry is there only for a nonzero avatarId, so a reader must expect cards without
// it.
Json GameApi::card(const Player& player) {
  Json card = ZrObject::map(
      {{"uid", player.uid()}, {"fullname", player.name}, {"fbId", player.fbId}, {"star", player.stars}});
  if (player.avatarId != 0) {
    card->add(ZrObject::map({{"id", player.avatarId}, {"version", kAvatarVersion}}), "avatar");
  }
  return card;
}

Json GameApi::friendCards(const Player& player) {
  Json cards = ZrObject::list();
  for (const Player& other : players_.friendsOf(player)) cards->add(card(other));
  return cards;
}

// What the strip of friends on the title screen shows. A friend's social id stays with the lists from which
// the player asks for hearts through the social network.
Json GameApi::friendStrip(const Player& player) {
  Json cards = friendCards(player);
  // The cards in the list are handles to objects that friendCards has just built, so removing the
  // entry here changes this list and no other reply.
  for (const Json& card : cards->elements()) card->remove("fbId");
  return cards;
}

// Walks friends first and levels second, then groups by level, so within a level the friends keep
// the order of friendsOf. Each pairing gets a card of its own, because its "star" is the three
// stars on that level rather than the player's total.
std::map<int64_t, tarvo::ZrVector> GameApi::friendsByLevel(const Player& player) {
  std::map<int64_t, tarvo::ZrVector> levels;
  for (const Player& other : players_.friendsOf(player)) {
    for (const auto& [level, star] : players_.progress(other.id)) {
      const Json result = card(other);
      result->add(ZrObject::list({star[0], star[1], star[2]}), "star");
      levels[level].push_back(result);
    }
  }
  return levels;
}

// `before` must be a copy read before the new stars were added; the current total is read again
// here. With 10 stars before, 13 now and a friend at 12, both halves hold and the friend gets a
// letter. At the next save `before` has 13, the first half fails, and the friend is not told
// twice. A tie beforehand counts as not yet ahead.
void GameApi::tellOvertakenFriends(const Player& before) {
  const int64_t stars = players_.find(before.uid()).value().stars;
  for (const Player& other : players_.friendsOf(before)) {
    if (before.stars <= other.stars && stars > other.stars) players_.post(before.id, other.id, Mail::Beaten);
  }
}

Player GameApi::namedFriend(const Player& player, const std::string& uid) {
  const std::vector<Player> friends = players_.friendsOf(player);
  const auto found = std::ranges::find(friends, uid, &Player::uid);
  // Somebody who exists but is no friend gets the same refusal as an unknown uid.
  require(found != friends.end(), Code::NotFound);
  return *found;
}

Json GameApi::getTop(const Call& call) {
  const Json me = card(call.player);
  me->add(1, "isMe");

  // The player comes before those with as many stars.
  const Json list = friendCards(call.player);
  tarvo::ZrVector& ranking = *list->asVector();
  // Counting gives the right place only if friendsOf lists the most stars first, since nothing
  // here sorts. With friends at 30, 20, 20 and 10 and the player at 20, `ahead` is 1: the rank is
  // 2 and the card goes in at index 1.
  const auto ahead = std::ranges::count_if(
      ranking, [&](const Json& other) { return (*other)["star"].asInt64() > call.player.stars; });
  me->add(ahead + 1, "rank");
  ranking.insert(ranking.begin() + ahead, me);
  // This may cut off the player's own card, which is why it is also returned as "me". The check
  // keeps resize from padding a shorter list with empty entries.
  if (ranking.size() > kTopLength) ranking.resize(kTopLength);
  return ZrObject::map({{"list", list}, {"me", me}});
}

Json GameApi::listFriends(const Call& call) { return ZrObject::map({{"list", friendCards(call.player)}}); }

Json GameApi::listLevelFriends(const Call& call) {
  // For a level that no friend has won, the map's operator[] makes an empty vector, so the answer
  // is an empty list and not a refusal.
  return ZrObject::map({{"list", friendsByLevel(call.player)[call.number("level")]}});
}

Json GameApi::listMail(const Call& call) {
  const Json list = ZrObject::list();
  for (const Letter& letter : players_.mailbox(call.player.id)) {
    const Json notice = card(letter.sender);
    notice->add(letter.sender.uid(), "friendId")->add(static_cast<int>(letter.kind), "type");
    list->add(notice);
  }
  return ZrObject::map({{"list", list}});
}

Json GameApi::takeHeart(const Call& call) {
  // The letter itself is the claim: without a matching one from that friend there is no heart. The
  // stored count is not touched here; it follows when the game sends its hearts to save.
  require(players_.take(call.number("friendId"), call.player.id, Mail::HeartSent), Code::NotFound);
  return ZrObject::map({{"heart", 1}});
}

Json GameApi::sendHeart(const Call& call) {
  // A heart goes out only in answer to a request from that friend, and the request is taken before
  // the reply is posted.
  require(players_.take(call.number("friendId"), call.player.id, Mail::HeartAsked), Code::NotFound);
  players_.post(call.player.id, call.number("friendId"), Mail::HeartSent);
  return ZrObject::map();
}

Json GameApi::askForHearts(const Call& call) {
  const Json friends = ZrObject::fromJson(call.text("friends"));
  require(friends->isVector(), Code::BadRequest);
  for (const Json& uid : friends->elements()) {
    // One uid that is no friend's refuses the whole call, and the letters already posted in this
    // loop are undone with the transaction.
    players_.post(call.player.id, namedFriend(call.player, uid->asString()).id, Mail::HeartAsked);
  }
  return ZrObject::map();
}

Json GameApi::markBeaten(const Call& call) {
  // The result is ignored on purpose of repetition: marking a letter that is no longer there still
  // answers Ok.
  players_.take(call.number("friendId"), call.player.id, Mail::Beaten);
  return ZrObject::map();
}

}  // namespace service

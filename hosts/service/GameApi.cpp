/*
 * Turns one signed request into one JSON reply. `answer` looks up the path's route, parses the
 * token, opens a transaction, has `identify` find the player by the proof that the route demands,
 * and calls the handler. Handlers refuse by throwing through `require`, which leaves the
 * transaction uncommitted and becomes a reply with just an "ec". Each handler gets the player as
 * read before it ran, so one that changes the player and needs the new state must read it again.
 * The catalogue is shared between requests, so what is taken from it to be extended is cloned
 * first.
 */
#include "service/GameApi.h"

#include "engine/core/Clock.h"
#include "framework/core/BuildConfig.h"
#include "service/SignedToken.h"

namespace service {
namespace {

using tarvo::ZrObject;

/// The rules are the only news that this service has.
constexpr int kRulesNewsId = 1;

}  // namespace

// Paths must match exactly. An entry without a third value gets Proof::Token, the default in
// Route, so a new path asks for the player's own token unless it says otherwise. The table is
// static, which keeps the returned reference valid after the call.
const GameApi::Route& GameApi::routeTo(const std::string& path) {
  static constexpr Route kRoutes[] = {
      {"/user/getData", &GameApi::getData, Proof::DeviceToken},
      {"/user/getSecret", &GameApi::getSecret, Proof::Device},
      {"/user/connectFacebook", &GameApi::connect},
      {"/user/disconnectFacebook", &GameApi::disconnect},
      {"/user/replace", &GameApi::replace},
      {"/user/save", &GameApi::save},
      {"/user/getProgress", &GameApi::getProgress},
      {"/user/top", &GameApi::getTop},
      {"/season/get", &GameApi::getSeason},
      {"/payment/getList", &GameApi::listPacks},
      {"/payment/topup", &GameApi::topUp},
      {"/payment/buyTurn", &GameApi::buyTurns},
      {"/payment/buyHeart", &GameApi::buyHearts},
      {"/payment/rollback", &GameApi::buyRollback},
      {"/ads/available", &GameApi::listVideos},
      {"/ads/get", &GameApi::openVideo},
      {"/ads/mark", &GameApi::rewardVideo},
      {"/friend/getList", &GameApi::listFriends},
      {"/friend/getLevelFriends", &GameApi::listLevelFriends},
      {"/friend/getNotification", &GameApi::listMail},
      {"/friend/getHeart", &GameApi::takeHeart},
      {"/friend/sendHeart", &GameApi::sendHeart},
      {"/friend/requestHeart", &GameApi::askForHearts},
      {"/friend/markBeat", &GameApi::markBeaten},
      {"/news/getList", &GameApi::listNews},
      {"/news/getNews", &GameApi::getNews},
      {"/news/getNewsByCate", &GameApi::getNews},
  };
  for (const Route& route : kRoutes) {
    if (route.path == path) return route;
  }
  throw Refusal{Code::NotFound};
}

// Throws instead of returning, so a handler can check in the middle of its work: leaving it this
// way also undoes what it has written so far.
void GameApi::require(bool condition, Code otherwise) {
  if (!condition) throw Refusal{otherwise};
}

// Only a Refusal is turned into a reply here. Other exceptions, such as a database failure, undo
// the transaction too but go on to the caller.
Json GameApi::answer(const std::string& path, const std::string& uid, const std::string& body) {
  try {
    const Route& route = routeTo(path);
    const auto token = SignedToken::parse(body);
    require(token.has_value(), Code::BadRequest);
    const Json parameters = ZrObject::fromJson(token->payload());
    require(parameters->isMap(), Code::BadRequest);

    // Begun before `identify`, because that may log a device in, and a refusal by the handler must
    // undo this as well. The commit comes only after the handler has returned.
    auto transaction = players_.begin();
    // Call keeps a reference to the parameters, which live in this scope until the handler is
    // done. The "ec" is added to the reply afterwards, so each handler must return a map that it
    // may let go of.
    Json reply = (this->*route.handler)({identify(route.proof, uid, *token, *parameters), *parameters});
    transaction.commit();
    reply->add(static_cast<int>(Code::Ok), "ec");
    return reply;
  } catch (const Refusal& refusal) {
    return ZrObject::map({{"ec", static_cast<int>(refusal.code)}});
  }
}

Player GameApi::identify(Proof proof, const std::string& uid, const SignedToken& token,
                         const ZrObject& parameters) {
  // False for no player and for a secret that has run out, so an old token fails even if its
  // signature matches.
  const auto signedBy = [&](const std::optional<Player>& player) {
    return player && player->hasLiveSecret() && token.isSignedWith(player->secret);
  };
  if (proof == Proof::Token) {
    const auto player = players_.find(uid);
    // The order decides what the game is told: an unknown uid gives 401, a stale or wrong
    // signature 406, and only a properly signed request can get 403 for naming another uid in its
    // parameters. Without a "uid" parameter the default equals `uid` and the check passes.
    require(player.has_value(), Code::UnknownPlayer);
    require(signedBy(player), Code::StaleToken);
    require(parameters.getStringByKey("uid", uid) == uid, Code::Forbidden);
    return *player;
  }

  // The device decides and the user id does not, so a game that was saved against another service, or
  // against a database since removed, still gets in.
  const std::string deviceId = parameters["deviceId"].asString();
  // An empty id would make all callers without one share a single player.
  require(!deviceId.empty(), Code::BadRequest);
  const bool builtIn = token.isSignedWith(tarvo::buildConfig().defaultSecretToken);
  if (proof == Proof::Device) {
    require(builtIn, Code::Forbidden);
  } else {
    // The built-in token is accepted here only without a user id, as on a first start. A caller
    // who names one must sign with the live secret of the device's player, or gets StaleToken and
    // can fetch a new one by getSecret.
    require((builtIn && uid.empty()) || signedBy(players_.findByDevice(deviceId)), Code::StaleToken);
  }
  return logIn(deviceId);
}

Player GameApi::logIn(const std::string& deviceId) {
  return players_.logIn(deviceId, catalogue_.startGold, setting("maxHeart"));
}

Json GameApi::playerData(const Player& player) {
  const Json user = card(player);
  user->add(player.secret, "secret")->add(player.gold, "gold")->add(player.hearts, "heart");
  user->add(players_.mailbox(player.id).size(), "notifyCount");

  // A clone, because the next line adds an entry that belongs to the reply and not to the shared
  // catalogue.
  const Json config = catalogue_.config->clone();
  config->add(pictureBase_, "resourceBase");

  const Json versions = ZrObject::list();
  for (const auto& [key, season] : catalogue_.seasons) versions->add((*season)["version"].asInt());

  return ZrObject::map({{"user", user},
                        {"config", config},
                        {"seasonVersions", versions},
                        {"friends", friendStrip(player)},
                        {"currentTime", engine::clock::wallSeconds()}});
}

Json GameApi::getData(const Call& call) { return playerData(call.player); }

// The route's proof is Device, so `identify` has just logged the device in, and the player in the
// call carries the secret from that login.
Json GameApi::getSecret(const Call& call) { return ZrObject::map({{"secret", call.player.secret}}); }

// An account moves to whoever connects it, so only the one who signed in to it on this machine may.
Json GameApi::connect(const Call& call) {
  require(!call.text("fbId").empty() && !call.text("accessToken").empty(), Code::BadRequest);
  require(players_.isSignedIn(call.text("fbId"), call.text("accessToken")), Code::Forbidden);
  players_.connect(call.player.id, call.text("fbId"), call.text("fullname"));
  // The player in the call was read before the connection was made, so its card would lack the new
  // social id and name.
  const Player connected = players_.find(call.player.uid()).value();
  Json reply = card(connected);
  reply->add(friendStrip(connected), "friends");
  return reply;
}

Json GameApi::disconnect(const Call& call) {
  players_.disconnect(call.player.id);
  return ZrObject::map();
}

// Moves the calling device to another account. The device must belong to the caller now, and the
// target must be the account with the given social id, with a sign-in to prove it. Only after
// moveDevice does logging in by the device id yield the target player, whose data is then the
// reply.
Json GameApi::replace(const Call& call) {
  const auto device = players_.findByDevice(call.text("deviceId"));
  require(device && device->id == call.player.id, Code::Forbidden);
  const auto next = players_.find(call.text("newId"));
  require(next && !next->fbId.empty() && next->fbId == call.text("fbId") &&
              players_.isSignedIn(next->fbId, call.text("accessToken")),
          Code::Forbidden);
  players_.moveDevice(call.text("deviceId"), next->id);
  return playerData(logIn(call.text("deviceId")));
}

// The total that the game sends is not taken: it is counted from the levels. So it falls short of the game's
// own exactly when some level has not arrived, which makes the game send them all. The game sends only levels
// of its seasons, three goals' stars for each, and hearts between none and the most that refills give; a save
// with anything else is refused whole.
Json GameApi::save(const Call& call) {
  // Hearts are optional: a save without them leaves the stored count alone.
  if (call.parameters.hasKey("heart")) {
    const int64_t hearts = call.number("heart");
    require(hearts >= 0 && hearts <= setting("maxHeart"), Code::BadRequest);
    players_.setHearts(call.player.id, hearts);
  }
  const Json levels = ZrObject::fromJson(call.text("levels"));
  for (const Json& level : levels->elements()) {
    const ZrObject& star = (*level)["star"];
    const int64_t id = (*level)["level"].asInt64();
    // A refusal at a later level also undoes the hearts and the levels stored before it, as they
    // share the transaction.
    require(isLevel(id) && star.isVector() && star.size() == std::tuple_size_v<Players::Stars>,
            Code::BadRequest);
    players_.addStars(call.player.id, id, {star[0].asInt(), star[1].asInt(), star[2].asInt()});
  }
  // Must follow the loop: it compares the total in call.player, from before this save, with the
  // one that the new stars have produced.
  tellOvertakenFriends(call.player);
  return ZrObject::map();
}

// Searches the seasons as they are now, so a season added while the service runs counts from the
// next save on.
bool GameApi::isLevel(int64_t id) const {
  for (const auto& [key, season] : catalogue_.seasons) {
    for (const Json& level : (*season)["levels"].elements()) {
      if ((*level)["id"].asInt64() == id) return true;
    }
  }
  return false;
}

Json GameApi::getProgress(const Call& call) {
  // The reply covers levels won by the player or by a friend. try_emplace adds the player's own
  // with an empty list of friends and leaves existing lists as they are.
  auto own = players_.progress(call.player.id);
  auto levels = friendsByLevel(call.player);
  for (const auto& [level, stars] : own) levels.try_emplace(level);

  const Json progress = ZrObject::list();
  for (const auto& [level, friends] : levels) {
    if (level < call.number("levelFrom") || level > call.number("levelTo")) continue;
    // operator[] gives three zeros for a level that only friends have won. If the player has won
    // level 3, friends 3 and 5, and the range is 4 to 9, the reply holds level 5 alone, with stars
    // 0, 0, 0. Both ends of the range are included.
    const Players::Stars& star = own[level];
    progress->add(ZrObject::map(
        {{"level", level}, {"star", ZrObject::list({star[0], star[1], star[2]})}, {"friends", friends}}));
  }
  return ZrObject::map({{"star", call.player.stars}, {"progress", progress}});
}

Json GameApi::getSeason(const Call& call) {
  const auto season = catalogue_.seasons.find(call.parameters["seasonId"].asInt());
  require(season != catalogue_.seasons.end(), Code::NotFound);
  // `answer` adds "ec" to the reply, so returning the catalogue's own object would write that into
  // the season.
  return season->second->clone();
}

Json GameApi::listNews(const Call&) {
  const Json rules = ZrObject::map({{"id", kRulesNewsId}, {"title", catalogue_.rules->at("title")}});
  return ZrObject::map({{"list", ZrObject::list({rules})}});
}

Json GameApi::getNews(const Call& call) {
  // Without an "id" the rules are meant, which lets the same handler serve both news paths.
  require(call.parameters.getIntByKey("id", kRulesNewsId) == kRulesNewsId, Code::NotFound);
  return ZrObject::map({{"id", kRulesNewsId},
                        {"title", catalogue_.rules->at("title")},
                        {"content", catalogue_.rules->at("content")}});
}

}  // namespace service

// The game API's rules, apart from HTTP: who is asking, and what each path does and answers.
#pragma once

#include <string>

#include "service/Catalogue.h"
#include "service/Players.h"

namespace service {

class SignedToken;

/// A reply's "ec".
enum class Code {
  Ok = 0,
  BadRequest = 400,
  UnknownPlayer = 401,
  TooLittleGold = 402,
  Forbidden = 403,
  NotFound = 404,
  NoVideo = 405,     // the game asks for the available videos again
  StaleToken = 406,  // the game fetches a new token and asks again
};

class GameApi {
 public:
  GameApi(Players& players, Catalogue& catalogue, std::string pictureBase)
      : players_(players), catalogue_(catalogue), pictureBase_(std::move(pictureBase)) {}

  /// Does all that the request asks for in one transaction, or nothing when it is refused.
  Json answer(const std::string& path, const std::string& uid, const std::string& body);

  Player logIn(const std::string& deviceId);

 private:
  struct Call {
    Player player;
    const tarvo::ZrObject& parameters;

    std::string text(std::string_view key) const { return parameters[key].asString(); }
    int64_t number(std::string_view key) const { return parameters[key].asInt64(); }
  };
  /// How the caller is known.
  enum class Proof {
    Token,        // by the user id, signed with that player's token
    DeviceToken,  // by the device id, signed with its player's token, or the built-in one without a user id
    Device,       // by the device id, signed with the built-in token
  };
  struct Route {
    std::string_view path;
    Json (GameApi::*handler)(const Call&);
    Proof proof = Proof::Token;
  };
  struct Refusal {
    Code code;
  };
  static const Route& routeTo(const std::string& path);
  static void require(bool condition, Code otherwise);

  Player identify(Proof proof, const std::string& uid, const SignedToken& token,
                  const tarvo::ZrObject& parameters);
  int64_t setting(std::string_view key) const { return (*catalogue_.config)[key].asInt64(); }

  // GameApi.cpp: accounts, progress, seasons and news
  Json playerData(const Player& player);
  Json getData(const Call& call);
  Json getSecret(const Call& call);
  Json connect(const Call& call);
  Json disconnect(const Call& call);
  Json replace(const Call& call);
  Json save(const Call& call);
  /// Whether a season of the catalogue has a level of that id.
  bool isLevel(int64_t id) const;
  Json getProgress(const Call& call);
  Json getSeason(const Call& call);
  Json listNews(const Call& call);
  Json getNews(const Call& call);

  // Shop.cpp: gold, purchases and videos
  Json changeGold(const Player& player, int64_t amount);
  Json listPacks(const Call& call);
  Json topUp(const Call& call);
  Json buyTurns(const Call& call);
  Json buyHearts(const Call& call);
  Json buyRollback(const Call& call);
  Json listVideos(const Call& call);
  Json openVideo(const Call& call);
  Json rewardVideo(const Call& call);

  // Friends.cpp: high scores and mail
  static Json card(const Player& player);
  Json friendCards(const Player& player);
  /// The friends without their social ids.
  Json friendStrip(const Player& player);
  /// For each level, the friends who have won it, with their three stars on it.
  std::map<int64_t, tarvo::ZrVector> friendsByLevel(const Player& player);
  void tellOvertakenFriends(const Player& before);
  Player namedFriend(const Player& player, const std::string& uid);
  Json getTop(const Call& call);
  Json listFriends(const Call& call);
  Json listLevelFriends(const Call& call);
  Json listMail(const Call& call);
  Json takeHeart(const Call& call);
  Json sendHeart(const Call& call);
  Json askForHearts(const Call& call);
  Json markBeaten(const Call& call);

  Players& players_;
  Catalogue& catalogue_;
  std::string pictureBase_;
};

}  // namespace service

// The local stand-in for the parties that the game talks to: the game API, the address lookup and the
// picture server. It listens on loopback only and answers on threads of its own.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "service/Mail.h"

namespace service {

class LocalService {
 public:
  struct Options {
    std::string dataDirectory;  // an existing folder, for the players' database
    std::string bundle;         // the baked assets: the configuration, the seasons and the rules
    bool keepHistory = false;
  };

  /// Starts to listen on a free port. Throws `std::runtime_error` when it cannot.
  explicit LocalService(const Options& options);
  /// Stops at once, like a service that dies: a request still unanswered stays so.
  ~LocalService();

  /// "http://127.0.0.1:<port>": the base address of the API, and the host of the address lookup.
  const std::string& url() const;
  /// The access token with which the game connects the social account `fbId`: what the sign-in of this
  /// machine hands it. The service connects an account only with its own token.
  std::string signIn(const std::string& fbId);

  // The rest is for tests: what the service holds, what it has heard, and how it misbehaves.

  using Stars = std::array<int, 3>;

  struct Friend {
    std::string fbId;
    std::string name;
    std::map<int, Stars> levels;
    uint64_t avatarId = 0;  // of a picture in version 1; 0 for none
  };

  /// All who have connected a social account are each other's friends. Returns the friend's user id.
  std::string addFriend(const Friend& player);
  void addMail(const std::string& uid, const std::string& senderUid, Mail kind);
  /// The goals met on a level, as another device of the player's sends them.
  void addStars(const std::string& uid, int level, const Stars& stars);
  void addPicture(uint64_t id, const std::string& bytes);
  /// Replaces or adds the season with the "id" that the JSON text names.
  void putSeason(const std::string& json);
  /// Replaces the members of the configuration that the JSON text names.
  void changeConfig(const std::string& json);

  /// The user id of the device's player, who is made if the device has never logged in.
  std::string playerOf(const std::string& deviceId);
  int64_t gold(const std::string& uid) const;
  void setGold(const std::string& uid, int64_t gold);
  int stars(const std::string& uid) const;
  int64_t hearts(const std::string& uid) const;
  std::vector<Mail> mail(const std::string& uid) const;

  struct Exchange {
    std::string path;
    std::string parameters;  // JSON; empty unless the request was a signed one
    int ec = 0;
  };
  /// What has been asked so far, oldest first, if the options keep it; only of `path` when that is given.
  std::vector<Exchange> history(const std::string& path = {}) const;

  enum class Fault {
    NeverAnswer,  // holds the connection and does nothing
    LoseReply,    // does the work, then breaks the connection in the middle of the reply
    SignInPage,   // answers as a hotspot does: status 200 and a web page
    ServerError,  // status 500
  };
  static constexpr int kAlways = std::numeric_limits<int>::max();

  /// Every token handed out so far is answered with 406 from now on.
  void expireTokens();
  /// For the next requests to `path`, or to any path when that is empty.
  void refuse(const std::string& path, int ec, int times = kAlways);
  void misbehave(const std::string& path, Fault fault, int times = kAlways);
  /// Ends all refusals and faults, and breaks the connections that are being held.
  void behave();

 private:
  class Server;
  std::unique_ptr<Server> server_;
};

}  // namespace service

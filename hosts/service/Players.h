// The service's database of players: their devices, tokens, gold, progress, mail and pictures.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "service/Database.h"
#include "service/Mail.h"

namespace service {

struct Player {
  int64_t id = 0;
  std::string secret;
  int64_t secretExpiry = 0;  // seconds since the epoch
  std::string name;
  std::string fbId;  // empty unless a social account is connected
  int64_t avatarId = 0;
  int64_t gold = 0;
  int64_t hearts = 0;
  int64_t stars = 0;

  std::string uid() const { return std::to_string(id); }
  bool hasLiveSecret() const;
};

struct Letter {
  Player sender;
  Mail kind;
};

class Players {
 public:
  using Stars = std::array<int, 3>;

  explicit Players(const std::string& path);
  Database::Transaction begin() { return Database::Transaction(database_); }

  std::optional<Player> find(const std::string& uid);
  std::optional<Player> findByDevice(const std::string& deviceId);
  /// Also makes the player of a new device, and replaces a token that has run out.
  Player logIn(const std::string& deviceId, int64_t startGold, int64_t startHearts);
  void moveDevice(const std::string& deviceId, int64_t player);
  void expireSecrets();

  /// The access token of a social account, which the sign-in on this machine hands to the game: the same
  /// for as long as the database lasts.
  std::string signIn(const std::string& fbId);
  /// Whether the token is the one that the sign-in gave for that account.
  bool isSignedIn(const std::string& fbId, const std::string& accessToken);
  /// An account belongs to one player, so it leaves whoever had it before.
  void connect(int64_t player, const std::string& fbId, const std::string& name);
  void disconnect(int64_t player);
  void setAvatar(int64_t player, int64_t pictureId);
  void setHearts(int64_t player, int64_t hearts);
  /// Those with a social account, best first; none for a player without one.
  std::vector<Player> friendsOf(const Player& player);

  /// False, and nothing changes, when that would leave a debt.
  bool addGold(int64_t player, int64_t amount);
  /// False when the order has been redeemed before.
  bool redeem(const std::string& orderId);
  void openVideo(int64_t player);
  /// False unless a video was opened and not yet closed.
  bool closeVideo(int64_t player);

  /// When the player's last video was paid for, in seconds since the epoch; 0 for never.
  int64_t lastVideoPaid(int64_t player);
  void payVideo(int64_t player, int64_t at);

  /// A star once won stays won.
  void addStars(int64_t player, int64_t level, const Stars& stars);
  std::map<int64_t, Stars> progress(int64_t player);

  /// At most one letter of a kind from the same sender waits in a mailbox.
  void post(int64_t sender, int64_t recipient, Mail kind);
  /// False when there was no such letter.
  bool take(int64_t sender, int64_t recipient, Mail kind);
  std::vector<Letter> mailbox(int64_t recipient);

  void putPicture(int64_t id, const std::string& bytes);
  std::optional<std::string> picture(int64_t id);

 private:
  Database database_;
};

}  // namespace service

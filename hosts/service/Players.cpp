/*
 * Keeps the players in an SQLite database, each method running one to three short statements on
 * the one connection that the class owns. Whole players are read through the view "profile", whose
 * columns are taken by position, while changes go to the tables beneath it. Most rules are left to
 * the database: unique keys drop or replace duplicates, and several methods take their yes or no
 * from whether a statement changed a row. Methods that run several statements open no transaction
 * themselves; a caller gets one from begin().
 */
#include "service/Players.h"

#include "engine/core/Clock.h"
#include "service/SignedToken.h"

namespace service {
namespace {

constexpr int64_t kSecretLifetime = int64_t{30} * 24 * 60 * 60;  // s

// Every statement can run again on a database that already has its tables, and then leaves the
// data alone. A star is a row of its own, so the view counts the rows instead of keeping a total
// that could drift.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS player (
    id INTEGER PRIMARY KEY, secret TEXT, secret_expiry INTEGER, name TEXT DEFAULT 'Player', fb_id TEXT UNIQUE,
    avatar INTEGER, gold INTEGER NOT NULL CHECK (gold >= 0), hearts INTEGER, video_open INTEGER DEFAULT 0);
  CREATE TABLE IF NOT EXISTS device (id TEXT PRIMARY KEY, player INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS star (player INTEGER, level INTEGER, goal INTEGER, PRIMARY KEY (player, level, goal));
  CREATE TABLE IF NOT EXISTS mail (recipient INTEGER, sender INTEGER, kind INTEGER, UNIQUE (recipient, sender, kind));
  CREATE TABLE IF NOT EXISTS redeemed (order_id TEXT PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS picture (id INTEGER PRIMARY KEY, bytes BLOB);
  CREATE TABLE IF NOT EXISTS access_token (fb_id TEXT PRIMARY KEY, token TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS video_paid (player INTEGER PRIMARY KEY, at INTEGER NOT NULL);
  CREATE VIEW IF NOT EXISTS profile AS
    SELECT id, secret, secret_expiry, name, fb_id, avatar, gold, hearts,
           (SELECT count(*) FROM star WHERE star.player = player.id) AS stars
    FROM player;
)";
// Also the index of the first column that follows "profile.*" in a joined query. It must change
// together with the view's column list.
constexpr size_t kProfileColumns = 9;

// The order here has to match both the columns of the view and the fields of Player, since neither
// is matched by name.
Player toPlayer(const Database::Row& profile) {
  return {profile.number(0), profile.text(1),   profile.number(2), profile.text(3),  profile.text(4),
          profile.number(5), profile.number(6), profile.number(7), profile.number(8)};
}

std::optional<Player> firstPlayer(const std::vector<Database::Row>& profiles) {
  if (profiles.empty()) return std::nullopt;
  return toPlayer(profiles.front());
}

}  // namespace

// The secret is already dead in the second of its expiry, and an expiry of 0 is always past.
bool Player::hasLiveSecret() const { return engine::clock::wallSeconds() < secretExpiry; }

Players::Players(const std::string& path) : database_(path, kSchema) {}

std::optional<Player> Players::find(const std::string& uid) {
  // The id column has integer affinity, so the text "12" finds player 12 and text that is no
  // number finds nobody.
  return firstPlayer(database_.query("SELECT * FROM profile WHERE id = ?", {uid}));
}

std::optional<Player> Players::findByDevice(const std::string& deviceId) {
  return firstPlayer(database_.query(
      "SELECT profile.* FROM profile JOIN device ON player = profile.id WHERE device.id = ?", {deviceId}));
}

// A device seen for the first time gets a new player row and is then tied to it. The player is
// read back through the view, so that the column defaults, such as the name, are in the result.
Player Players::logIn(const std::string& deviceId, int64_t startGold, int64_t startHearts) {
  if (!findByDevice(deviceId)) {
    const auto made = database_.query("INSERT INTO player (gold, hearts) VALUES (?, ?) RETURNING id",
                                      {startGold, startHearts});
    moveDevice(deviceId, made.at(0).number(0));
  }
  Player player = findByDevice(deviceId).value();
  // A live secret is kept, so a login from a second device of the same player does not cut off the
  // first. A new one goes into the returned copy as well as the row, because the copy was read
  // before the update.
  if (!player.hasLiveSecret()) {
    player.secret = newSecret();
    player.secretExpiry = engine::clock::wallSeconds() + kSecretLifetime;
    database_.change("UPDATE player SET secret = ?, secret_expiry = ? WHERE id = ?",
                     {player.secret, player.secretExpiry, player.id});
  }
  return player;
}

void Players::moveDevice(const std::string& deviceId, int64_t player) {
  // The device id is the primary key, so the new row displaces the old link. The player whom the
  // device leaves keeps their row and all they have won.
  database_.change("REPLACE INTO device VALUES (?, ?)", {deviceId, player});
}

void Players::expireSecrets() { database_.change("UPDATE player SET secret_expiry = 0"); }

void Players::connect(int64_t player, const std::string& fbId, const std::string& name) {
  // The account must be freed first: the column is unique, so the next update would fail while
  // another player still held it.
  database_.change("UPDATE player SET fb_id = NULL WHERE fb_id = ?", {fbId});
  // An empty name becomes NULL and then falls back to the name already stored.
  database_.change("UPDATE player SET fb_id = ?, name = coalesce(nullif(?, ''), name) WHERE id = ?",
                   {fbId, name, player});
}

std::string Players::signIn(const std::string& fbId) {
  // The new secret is dropped if the account already has a token, so the query below returns the
  // first one ever made.
  database_.change("INSERT OR IGNORE INTO access_token VALUES (?, ?)", {fbId, newSecret()});
  return database_.query("SELECT token FROM access_token WHERE fb_id = ?", {fbId}).at(0).text(0);
}

bool Players::isSignedIn(const std::string& fbId, const std::string& accessToken) {
  const auto issued = database_.query("SELECT token FROM access_token WHERE fb_id = ?", {fbId});
  return !issued.empty() && isSameSecret(issued.front().text(0), accessToken);
}

void Players::disconnect(int64_t player) {
  // NULL and not an empty string: a unique column accepts many NULLs, and the list of friends
  // picks out the rows that are not NULL.
  database_.change("UPDATE player SET fb_id = NULL WHERE id = ?", {player});
}

void Players::setAvatar(int64_t player, int64_t pictureId) {
  database_.change("UPDATE player SET avatar = ? WHERE id = ?", {pictureId, player});
}

void Players::setHearts(int64_t player, int64_t hearts) {
  database_.change("UPDATE player SET hearts = ? WHERE id = ?", {hearts, player});
}

std::vector<Player> Players::friendsOf(const Player& player) {
  std::vector<Player> friends;
  if (player.fbId.empty()) return friends;
  for (const auto& row : database_.query(
           "SELECT * FROM profile WHERE fb_id NOT NULL AND id != ? ORDER BY stars DESC, id", {player.id})) {
    friends.push_back(toPlayer(row));
  }
  return friends;
}

bool Players::addGold(int64_t player, int64_t amount) {
  // Test and change are one statement. With 30 gold and an amount of -50 no row matches, so
  // nothing is changed and the result is false, as it is for an unknown player.
  return database_.change("UPDATE player SET gold = gold + ?1 WHERE id = ?2 AND gold + ?1 >= 0",
                          {amount, player}) > 0;
}

bool Players::redeem(const std::string& orderId) {
  // The order id is the primary key: the first insert changes one row, a repeat is ignored and
  // changes none.
  return database_.change("INSERT OR IGNORE INTO redeemed VALUES (?)", {orderId}) > 0;
}

void Players::openVideo(int64_t player) {
  database_.change("UPDATE player SET video_open = 1 WHERE id = ?", {player});
}

bool Players::closeVideo(int64_t player) {
  // The flag is part of the condition, so of two claims for one opened video only the first
  // changes a row.
  return database_.change("UPDATE player SET video_open = 0 WHERE id = ? AND video_open", {player}) > 0;
}

int64_t Players::lastVideoPaid(int64_t player) {
  const auto paid = database_.query("SELECT at FROM video_paid WHERE player = ?", {player});
  return paid.empty() ? 0 : paid.front().number(0);
}

void Players::payVideo(int64_t player, int64_t at) {
  database_.change("REPLACE INTO video_paid VALUES (?, ?)", {player, at});
}

void Players::addStars(int64_t player, int64_t level, const Stars& stars) {
  for (size_t goal = 0; goal < stars.size(); ++goal) {
    // Goals not met are skipped, never deleted: {1, 0, 1} adds rows for goals 0 and 2 and leaves
    // an earlier star for goal 1 in place.
    if (stars[goal] != 1) continue;
    database_.change("INSERT OR IGNORE INTO star VALUES (?, ?, ?)",
                     {player, level, static_cast<int64_t>(goal)});
  }
}

std::map<int64_t, Players::Stars> Players::progress(int64_t player) {
  std::map<int64_t, Stars> levels;
  for (const auto& row : database_.query("SELECT level, goal FROM star WHERE player = ?", {player})) {
    // A level first seen here starts as three zeros. Levels without a star are absent from the
    // map, and a stored goal above 2 would throw.
    levels[row.number(0)].at(row.number(1)) = 1;
  }
  return levels;
}

void Players::post(int64_t sender, int64_t recipient, Mail kind) {
  // A second letter of the same kind is ignored, so the waiting one keeps its place in the
  // mailbox.
  database_.change("INSERT OR IGNORE INTO mail VALUES (?, ?, ?)",
                   {recipient, sender, static_cast<int64_t>(kind)});
}

bool Players::take(int64_t sender, int64_t recipient, Mail kind) {
  return database_.change("DELETE FROM mail WHERE recipient = ? AND sender = ? AND kind = ?",
                          {recipient, sender, static_cast<int64_t>(kind)}) > 0;
}

std::vector<Letter> Players::mailbox(int64_t recipient) {
  std::vector<Letter> letters;
  // The row ids put the letters in the order of posting. A letter whose sender has no player row
  // drops out of the join.
  for (const auto& row : database_.query("SELECT profile.*, kind FROM mail JOIN profile ON id = sender WHERE "
                                         "recipient = ? ORDER BY mail.rowid",
                                         {recipient})) {
    letters.push_back({toPlayer(row), static_cast<Mail>(row.number(kProfileColumns))});
  }
  return letters;
}

void Players::putPicture(int64_t id, const std::string& bytes) {
  // The cast makes the column hold a blob although the bytes are handed over as a string.
  database_.change("REPLACE INTO picture VALUES (?, CAST(? AS BLOB))", {id, bytes});
}

std::optional<std::string> Players::picture(int64_t id) {
  const auto rows = database_.query("SELECT bytes FROM picture WHERE id = ?", {id});
  if (rows.empty()) return std::nullopt;
  return rows.front().text(0);
}

}  // namespace service

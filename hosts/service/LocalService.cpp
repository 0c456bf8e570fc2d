/*
 * Runs the game API as an HTTP server on loopback, together with the controls by which a test
 * prepares data and plans failures. A request passes through `handler`, which takes the lock,
 * notes the request if a history is kept, and lets a planned Mischief replace or spoil the reply
 * before or after the action runs. The public methods take the same lock and work directly on the
 * players, the catalogue and the plans. Only a request that is told never to answer gives the lock
 * up while it waits, until the plans are ended.
 */
#include "service/LocalService.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <variant>

#include "engine/core/Log.h"
#include "service/GameApi.h"
#include "service/Listener.h"
#include "service/SignedToken.h"

namespace service {
namespace {

using tarvo::ZrObject;

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kJson[] = "application/json";
// 1 << 20 is 1048576 bytes, counted for the body alone; Listener allows the head on top.
constexpr size_t kLargestRequest = 1 << 20;
/// A request that is never answered keeps one of them.
constexpr size_t kWorkers = 8;
constexpr int kHttpNotFound = 404;
constexpr int kHttpServerError = 500;

/// Announces the whole of `body`, sends half of it and hangs up.
void breakOff(httplib::Response& response, const std::string& body) {
  // The body gives way to a provider that the library calls after the handler has returned, hence
  // the copy of `body` in the lambda. Returning false ends the connection early: for "{}" two
  // bytes are announced and one is sent.
  response.body.clear();
  response.set_content_provider(body.size(), kJson, [body](size_t, size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  });
}

}  // namespace

/// One lock covers all its state, so requests and a test's changes happen one after the other.
class LocalService::Server {
 public:
  // A planned failure. An empty path matches every request, and an int stands for the "ec" to
  // reply with instead of a Fault.
  struct Mischief {
    std::string path;
    std::variant<Fault, int> faultOrCode;
    int timesLeft;
  };

  explicit Server(const Options& options);
  ~Server();

  std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }
  void endMischief();
  // Throws std::bad_optional_access for an unknown uid. The caller must hold the lock.
  int64_t idOf(const std::string& uid) { return players.find(uid).value().id; }

  Players players;
  Catalogue catalogue;
  std::string url;
  std::optional<GameApi> api;
  std::vector<Exchange> history;
  std::vector<Mischief> mischief;

 private:
  using Action = std::function<int(const httplib::Request&, httplib::Response&)>;

  void addRoutes();
  /// Serves with `action`, which returns the reply's "ec", unless a fault gets in the way.
  httplib::Server::Handler handler(Action action);
  std::optional<Mischief> nextMischief(const std::string& path);

  const bool keepHistory_;
  std::mutex mutex_;
  std::condition_variable mischiefEnded_;
  // Grows whenever the plans are ended, so a waiting request can tell that this has happened since
  // it began to wait.
  int mischiefRound_ = 0;
  bool stopping_ = false;
  Listener http_;
  std::thread listener_;
};

LocalService::Server::Server(const Options& options)
    : players(options.dataDirectory + "/service.db"),
      catalogue(Catalogue::read(options.bundle)),
      keepHistory_(options.keepHistory),
      http_(kWorkers, kLargestRequest) {
  http_.set_tcp_nodelay(true);
  addRoutes();

  // The port is known only after binding, and the API needs it for the picture addresses. So the
  // order is bind, url, api, and only then the thread, and no request can find `api` empty.
  const int port = http_.bind_to_any_port(kLoopback);
  if (port < 0) throw std::runtime_error("the local service cannot listen");
  url = std::string("http://") + kLoopback + ":" + std::to_string(port);
  api.emplace(players, catalogue, url + "/pictures/");

  listener_ = std::thread([this] { http_.listen_after_bind(); });
  // A stop that comes before the listener runs would be missed.
  while (!http_.is_running()) std::this_thread::yield();
}

// Waiting requests are woken first, as a worker stuck in one would keep the server from finishing.
// The lock is released before the stop, because the woken handlers need it to return; `stopping_`
// has later ones break off at once.
LocalService::Server::~Server() {
  {
    const auto held = lock();
    stopping_ = true;
    endMischief();
  }
  http_.stop();
  listener_.join();
}

void LocalService::Server::addRoutes() {
  http_.Post("/ip\\.php", handler([this](const httplib::Request&, httplib::Response& response) {
               response.set_content(url, "text/plain");
               return 0;
             }));
  // Up to 18 digits always fit into an int64_t, so std::stoll cannot overflow on the match.
  http_.Get(R"(/pictures/\d+/\d+/(?:avatar_)?(\d{1,18}))",
            handler([this](const httplib::Request& request, httplib::Response& response) {
              if (const auto bytes = players.picture(std::stoll(request.matches[1]))) {
                response.set_content(*bytes, "application/octet-stream");
              } else {
                response.status = kHttpNotFound;
              }
              return 0;
            }));
  http_.Post(R"(/\w{1,32}/\w{1,32})",
             handler([this](const httplib::Request& request, httplib::Response& response) {
               // The user id comes from the query string, while the body as a whole is the signed
               // token.
               const Json reply = api->answer(request.path, request.get_param_value("uid"), request.body);
               response.set_content(reply->toString(), kJson);
               return (*reply)["ec"].asInt();
             }));
}

httplib::Server::Handler LocalService::Server::handler(Action action) {
  return [this, action = std::move(action)](const httplib::Request& request, httplib::Response& response) {
    auto held = lock();
    // An index and not a reference: `history` can grow and move its entries while a request that
    // never answers has given up the lock.
    const size_t entry = history.size();
    if (keepHistory_) {
      const auto token = SignedToken::parse(request.body);
      history.push_back({request.path, token ? token->payload() : ""});
    }
    const auto record = [&](int ec) {
      if (keepHistory_) history[entry].ec = ec;
    };
    const auto serve = [&] {
      try {
        // If the action throws, `record` is not reached and the history entry keeps the "ec" it
        // started with.
        record(action(request, response));
      } catch (const std::exception& error) {
        engine::log("Local service, %s: %s", request.path.c_str(), error.what());
        response.status = kHttpServerError;
      }
    };

    if (stopping_) return breakOff(response, "{}");
    const auto trouble = nextMischief(request.path);
    if (!trouble) return serve();
    // The action does not run, so a planned refusal changes nothing in the database.
    if (const int* ec = std::get_if<int>(&trouble->faultOrCode)) {
      record(*ec);
      return response.set_content(ZrObject::map({{"ec", *ec}})->toString(), kJson);
    }
    switch (std::get<Fault>(trouble->faultOrCode)) {
      case Fault::NeverAnswer:
        // The wait releases the lock, so other requests and the test go on. The round is copied
        // while the lock is still held, so an end that comes right after is not missed, and a
        // spurious wake-up changes nothing.
        mischiefEnded_.wait(held, [this, round = mischiefRound_] { return mischiefRound_ != round; });
        return breakOff(response, "{}");
      case Fault::LoseReply:
        // The request takes full effect and is recorded; only its reply is lost. The body is
        // copied because breakOff clears the response's own before it uses the text.
        serve();
        return breakOff(response, std::string(response.body));
      case Fault::SignInPage:
        return response.set_content("<html><body>Sign in to use this network</body></html>", "text/html");
      case Fault::ServerError:
        response.status = kHttpServerError;
        return;
    }
  };
}

// The earliest plan that matches and has times left wins. After refuse("/user/save", 402, 2) and
// misbehave("", Fault::ServerError, 1), the first two saves get 402, a third gets the server
// error, and a fourth is served. Used-up plans stay in the list but no longer match.
std::optional<LocalService::Server::Mischief> LocalService::Server::nextMischief(const std::string& path) {
  for (Mischief& planned : mischief) {
    if (planned.timesLeft > 0 && (planned.path.empty() || planned.path == path)) {
      --planned.timesLeft;
      return planned;
    }
  }
  return std::nullopt;
}

// The caller must hold the lock. Dropping the plans alone would not free requests already waiting;
// the new round and the notification do.
void LocalService::Server::endMischief() {
  mischief.clear();
  ++mischiefRound_;
  mischiefEnded_.notify_all();
}

LocalService::LocalService(const Options& options) : server_(std::make_unique<Server>(options)) {}

LocalService::~LocalService() = default;

const std::string& LocalService::url() const { return server_->url; }

std::string LocalService::addFriend(const Friend& player) {
  const auto held = server_->lock();
  // The device id is made from the social id, so two friends with different social ids get
  // different devices.
  const Player added = server_->api->logIn("device of " + player.fbId);
  server_->players.connect(added.id, player.fbId, player.name);
  server_->players.setAvatar(added.id, static_cast<int64_t>(player.avatarId));
  for (const auto& [level, stars] : player.levels) server_->players.addStars(added.id, level, stars);
  return added.uid();
}

void LocalService::addMail(const std::string& uid, const std::string& senderUid, Mail kind) {
  const auto held = server_->lock();
  // `post` takes the sender first, the reverse of this method's order.
  server_->players.post(server_->idOf(senderUid), server_->idOf(uid), kind);
}

void LocalService::addStars(const std::string& uid, int level, const Stars& stars) {
  const auto held = server_->lock();
  server_->players.addStars(server_->idOf(uid), level, stars);
}

void LocalService::addPicture(uint64_t id, const std::string& bytes) {
  const auto held = server_->lock();
  server_->players.putPicture(static_cast<int64_t>(id), bytes);
}

void LocalService::putSeason(const std::string& json) {
  const auto held = server_->lock();
  const Json season = ZrObject::fromJson(json);
  // Replaces a season of the same id or adds a new one. Requests look seasons up in this map each
  // time, so the next one sees the change.
  server_->catalogue.seasons[(*season)["id"].asInt()] = season;
}

void LocalService::changeConfig(const std::string& json) {
  const auto held = server_->lock();
  // Changes the config that replies are cloned from and that limits such as "maxHeart" are read
  // from, so it also affects how later saves are judged.
  server_->catalogue.config->parser(json);
}

std::string LocalService::signIn(const std::string& fbId) {
  const auto held = server_->lock();
  return server_->players.signIn(fbId);
}

std::string LocalService::playerOf(const std::string& deviceId) {
  const auto held = server_->lock();
  const auto known = server_->players.findByDevice(deviceId);
  // An unknown device is logged in here and so gets a player; for a known one the login is
  // skipped.
  return (known ? *known : server_->api->logIn(deviceId)).uid();
}

int64_t LocalService::gold(const std::string& uid) const {
  const auto held = server_->lock();
  return server_->players.find(uid).value().gold;
}

void LocalService::setGold(const std::string& uid, int64_t gold) {
  const auto held = server_->lock();
  const Player player = server_->players.find(uid).value();
  // Gold can only be added, so the difference is passed: from 120 to 500 adds 380, from 120 to 50
  // adds -70.
  server_->players.addGold(player.id, gold - player.gold);
}

int LocalService::stars(const std::string& uid) const {
  const auto held = server_->lock();
  return static_cast<int>(server_->players.find(uid).value().stars);
}

int64_t LocalService::hearts(const std::string& uid) const {
  const auto held = server_->lock();
  return server_->players.find(uid).value().hearts;
}

std::vector<Mail> LocalService::mail(const std::string& uid) const {
  const auto held = server_->lock();
  std::vector<Mail> kinds;
  for (const Letter& letter : server_->players.mailbox(server_->idOf(uid))) kinds.push_back(letter.kind);
  return kinds;
}

// Returns a copy made under the lock, which later requests do not change. An empty path keeps all
// entries, and without keepHistory there are none.
std::vector<LocalService::Exchange> LocalService::history(const std::string& path) const {
  const auto held = server_->lock();
  std::vector<Exchange> exchanges = server_->history;
  if (!path.empty())
    std::erase_if(exchanges, [&](const Exchange& exchange) { return exchange.path != path; });
  return exchanges;
}

void LocalService::expireTokens() {
  const auto held = server_->lock();
  // From here on requests signed with a player's token are refused as stale until the game has
  // fetched a new one.
  server_->players.expireSecrets();
}

void LocalService::refuse(const std::string& path, int ec, int times) {
  const auto held = server_->lock();
  // Joins the end of the list, so plans made earlier for the same path are used up first.
  server_->mischief.push_back({path, ec, times});
}

void LocalService::misbehave(const std::string& path, Fault fault, int times) {
  const auto held = server_->lock();
  server_->mischief.push_back({path, fault, times});
}

void LocalService::behave() {
  const auto held = server_->lock();
  // Also releases the requests held by Fault::NeverAnswer, which then get a reply that breaks off.
  server_->endMischief();
}

}  // namespace service

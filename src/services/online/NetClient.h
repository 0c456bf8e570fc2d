// The client of the online game servers: it looks up the gate, which names the game server, and then
// exchanges packages with that server.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "engine/core/Signal.h"
#include "engine/http/HttpRequest.h"
#include "framework/net/AssynSocket.h"
#include "framework/net/Package.h"

namespace kavo {

/// Call it from the main thread. Packages and `SystemEvent`s reach the screen through `StorePackage`; the
/// screen that reads the gate's answer passes it to `setServerInfo`.
class NetClient : public Network::AssynSocket {
 public:
  /// The user defaults that remember the gate.
  static constexpr char kGateIpKey[] = "netClientGateIp";
  static constexpr char kGatePortKey[] = "netClientGatePort";
  static constexpr int kLoginCodeType = 100;

  static NetClient* getInstance();
  /// For `getInstance` alone: replies and deferred steps come back to that instance.
  NetClient();
  ~NetClient() override { stopAndWait(); }

  /// Each falls back on the next when it has no address. While a connection is under way the first two do
  /// nothing.
  void connectServer();
  void connectGate();
  /// Asks the gate URL for the gate's address; false when there is no such URL.
  bool requestGate();
  /// Forgets the stored gate and looks it up afresh.
  void getGateAgain();
  void setServerInfo(std::string ip, int port, std::string key);
  /// Drops the queued packages and ends the connection; no step under way leads to another.
  void stop() override;

  /// Until the player is logged in only the login goes out. A package that cannot go replaces the one kept
  /// for `sendCachePackage`, and a connection is begun.
  bool send(const engine::Shared<tarvo::Package>& package, bool firstSend = false);
  using AssynSocket::send;
  /// Whether a kept package went out; one that may not go yet stays kept.
  bool sendCachePackage();
  bool isSent(const tarvo::Package& package) const {
    return loggedIn_ || package.getCodeType() == kLoginCodeType;
  }

  /// Drops the bytes that do not make a whole frame yet.
  void resetClient();
  /// Forgets the gate's and the game server's addresses.
  void resetAll();
  bool isValidServerInfo() const { return !serverIp_.empty() && serverPort_ != 0; }
  bool validGateInfo() const { return !gateIp_.empty() && gatePort_ != 0; }

  const std::string& getGateIp() const { return gateIp_; }
  void setGateIp(std::string ip) { gateIp_ = std::move(ip); }
  int getGatePort() const { return gatePort_; }
  void setGatePort(int port) { gatePort_ = port; }
  const std::string& getGateUrl() const { return gateUrl_; }
  void setGateUrl(std::string url) { gateUrl_ = std::move(url); }
  bool isLoggedIn() const { return loggedIn_; }
  void setLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }

 private:
  enum class Target { Gate = 0, Server = 1 };

  void handleOpen(ConnectResult result) override;
  void handleRead() override;
  void onNoEvent() override;
  void handleClose() override;
  void handleFinishReceive() override;

  static void updateKey(std::string key) { tarvo::PackageBase::setKeys(std::move(key)); }
  void connectTo(Target target, const std::string& ip, int port);
  void onHttpResponse(const engine::HttpResponse& response);
  /// Queues the whole frames among the bytes so far; false at one that is refused.
  bool takeFrames(std::string_view bytes);
  void followGate(double deadline);

  std::string gateUrl_;
  std::string gateIp_;
  int gatePort_ = 0;
  std::string serverIp_;
  int serverPort_ = 0;
  bool stopped_ = false;
  engine::Shared<tarvo::Package> cachedPackage_;
  engine::Subscription shutdown_;

  std::atomic<bool> loggedIn_ = false;
  std::atomic<Target> nextTarget_ = Target::Gate;
  Target target_ = Target::Gate;  // of the connection whose handlers are running; theirs alone
  std::mutex receivedMutex_;
  std::string received_;
};

}  // namespace kavo

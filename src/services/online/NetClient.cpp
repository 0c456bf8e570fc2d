#include "services/online/NetClient.h"

#include <charconv>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/files/UserDefaults.h"
#include "engine/http/HttpClient.h"
#include "framework/core/BuildConfig.h"
#include "framework/net/StorePackage.h"

namespace kavo {
namespace {

using tarvo::Package;
using tarvo::StorePackage;
using tarvo::SystemEvent;

constexpr double kSilenceTimeOut = 30;  // s
/// How long the screen may take, at one package a frame, to read what a gate sent before it closed.
constexpr double kGateReadingTime = 5;  // s
constexpr size_t kReadSize = size_t{64} * 1024;
constexpr int kHttpOk = 200;

void report(SystemEvent event, std::string text = {}) {
  StorePackage::getInstance()->pushEvent(tarvo::EventPackage::create(event, std::move(text)));
}

struct Endpoint {
  std::string host;
  uint16_t port = 0;
};

/// From "<ip>host:port</ip>", anywhere in the reply.
std::optional<Endpoint> gateIn(std::string_view reply) {
  constexpr std::string_view kOpening = "<ip>";
  const size_t start = reply.find(kOpening);
  const size_t end = reply.find("</ip>", start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view address = reply.substr(0, end).substr(start + kOpening.size());
  const size_t colon = address.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;

  Endpoint gate{std::string(address.substr(0, colon))};
  std::from_chars(address.data() + colon + 1, address.data() + address.size(), gate.port);
  // Storing half an address would only lead to another look-up, and so on for ever.
  if (gate.host.empty() || gate.port == 0) return std::nullopt;
  return gate;
}

void storeGate(const Endpoint& gate) {
  engine::userDefaults::set(NetClient::kGateIpKey, gate.host);
  engine::userDefaults::set(NetClient::kGatePortKey, int{gate.port});
}

}  // namespace

NetClient* NetClient::getInstance() { return &engine::immortal<NetClient>(); }

NetClient::NetClient() {
  setTimeOut(kSilenceTimeOut);
  shutdown_ = engine::onShutdown([this] {
    stopped_ = true;
    stopAndWait();
  });
}

void NetClient::connectServer() {
  if (!canStart()) return;
  if (!isValidServerInfo()) return connectGate();
  connectTo(Target::Server, serverIp_, serverPort_);
}

void NetClient::connectGate() {
  if (!canStart()) return;
  updateKey(tarvo::buildConfig().gatePacketKey);
  engine::log("Connect Gate");
  gateIp_ = engine::userDefaults::getString(kGateIpKey);
  gatePort_ = engine::userDefaults::getInt(kGatePortKey);
  if (validGateInfo()) {
    connectTo(Target::Gate, gateIp_, gatePort_);
  } else {
    requestGate();
  }
}

void NetClient::connectTo(Target target, const std::string& ip, int port) {
  stopped_ = false;
  nextTarget_ = target;
  start(ip, port);
}

bool NetClient::requestGate() {
  if (gateUrl_.empty()) return false;
  stopped_ = false;
  auto request = engine::make<engine::HttpRequest>();
  request->url = gateUrl_;
  request->callback = [this](const engine::HttpResponse& response) { onHttpResponse(response); };
  engine::HttpClient::getInstance()->sendImmediate(request);
  return true;
}

void NetClient::getGateAgain() {
  storeGate({});
  requestGate();
}

void NetClient::onHttpResponse(const engine::HttpResponse& response) {
  if (stopped_) return;
  const auto gate = response.status == kHttpOk ? gateIn(response.body) : std::nullopt;
  if (!gate) return report(SystemEvent::GateLookupFailed);
  gateIp_ = gate->host;
  gatePort_ = gate->port;
  storeGate(*gate);
  connectGate();
}

void NetClient::setServerInfo(std::string ip, int port, std::string key) {
  serverIp_ = std::move(ip);
  serverPort_ = port;
  updateKey(std::move(key));
}

void NetClient::stop() {
  stopped_ = true;
  StorePackage::getInstance()->clearPackage();
  AssynSocket::stop();
}

bool NetClient::send(const engine::Shared<Package>& package, bool) {
  if (!package) return false;
  if (!isConnected() || !isSent(*package)) {
    cachedPackage_ = package;
    connectServer();
    return false;
  }
  package->log();
  std::string frame;
  return package->getByte(true, &frame) > 0 && send(frame);
}

bool NetClient::sendCachePackage() { return send(std::exchange(cachedPackage_, nullptr), true); }

void NetClient::resetClient() {
  const std::lock_guard lock(receivedMutex_);
  received_.clear();
}

void NetClient::resetAll() {
  gateIp_.clear();
  gatePort_ = 0;
  serverIp_.clear();
  serverPort_ = 0;
}

void NetClient::handleOpen(ConnectResult result) {
  target_ = nextTarget_;
  resetClient();
  const bool connected = result == ConnectResult::Connected;
  if (target_ == Target::Server) {
    report(connected ? SystemEvent::ServerConnected : SystemEvent::ServerFailed);
  } else {
    report(connected ? SystemEvent::GateConnected : SystemEvent::GateFailed);
  }
}

void NetClient::handleRead() {
  if (!takeFrames(read(kReadSize))) close();
}

bool NetClient::takeFrames(std::string_view bytes) {
  const std::lock_guard lock(receivedMutex_);
  std::string_view rest = received_.append(bytes);
  auto package = engine::make<Package>();
  while (const size_t length = package->readByte(rest)) {
    rest.remove_prefix(length);
    package->log();
    package->setReleaseWhenPop(true);
    StorePackage::getInstance()->pushPackage(std::exchange(package, engine::make<Package>()));
  }
  received_.erase(0, received_.size() - rest.size());
  return !package->isRefused();
}

void NetClient::onNoEvent() {
  if (target_ != Target::Server) return;
  resetClient();
  report(SystemEvent::NoData, "No Event");
}

void NetClient::handleClose() {
  if (target_ != Target::Server) return;
  loggedIn_ = false;
  resetClient();
  report(SystemEvent::Closed, "Socket Close");
}

void NetClient::handleFinishReceive() {
  if (target_ != Target::Gate) return;
  engine::runOnMainThread([this] { followGate(engine::clock::now() + kGateReadingTime); });
}

/// The gate has closed. Its answer may still be in the queue, unread by the screen.
void NetClient::followGate(double deadline) {
  if (stopped_ || !canStart()) return;
  if (StorePackage::getInstance()->hasPackage() && engine::clock::now() < deadline) {
    engine::runOnMainThread([this, deadline] { followGate(deadline); });
  } else if (isValidServerInfo()) {
    connectServer();
  } else {
    report(SystemEvent::ServerFailed);
  }
}

}  // namespace kavo

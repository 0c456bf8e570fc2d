/*
 * Runs the network client against local peers: an HTTP lookup that names the gate, a gate that
 * names the game server, and the server itself. The client works on threads of its own and leaves
 * events and packages in the store, which the fixture reads while running the main thread's tasks.
 * Frames are built and checked byte by byte, so these tests also pin down the wire format.
 */
#include "services/online/NetClient.h"

#include <gmock/gmock.h>

#include "engine/core/MainThread.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/core/Format.h"
#include "framework/net/StorePackage.h"
#include "support/engine/HttpServer.h"
#include "support/engine/TcpPeer.h"
#include "support/paths/Paths.h"

namespace kavo {
namespace {

using namespace std::string_literals;
using engine::Shared;
using support::runTasksUntil;
using support::TcpPeer;
using tarvo::Package;
using enum tarvo::SystemEvent;

constexpr char kServerKey[] = "tonight's key";

Shared<Package> packageOf(int codeType, const std::string& json) {
  auto package = Package::create(codeType);
  package->setPackageData(json);
  return package;
}

/// As a server sends it, under a key of its own.
std::string frameOf(int codeType, const std::string& json, std::string_view key, bool compressed = false) {
  // Packed without encryption, because the payload is enciphered below under the key given.
  const auto package = packageOf(codeType, json);
  package->setEncrypt(false);
  package->setArchive(compressed);
  std::string frame;
  package->pack(&frame);
  // The lowest bit of the first byte marks an enciphered payload, and pack() has left it off.
  frame[0] |= 1;
  // Only the payload is enciphered, in place; the header stays readable and its length stays
  // right.
  tarvo::encrypt(frame.data() + Package::kHeaderSize, frame.size() - Package::kHeaderSize, key);
  return frame;
}

class NetClientThreadsTest : public testing::Test {
 protected:
  NetClientThreadsTest() {
    engine::files::setWritableDirectory(dir_.path());
    lookup_.reply("/ips.php", tarvo::formatText("<xml><ip>%s:%d</ip></xml>", TcpPeer::kHost, gate_.port()));
    client_.setGateUrl(lookup_.url("/ips.php"));
  }
  // This body runs before the members are destroyed, so the threads end while the peers and the
  // folder still exist.
  ~NetClientThreadsTest() override { engine::shutDownThreads(); }

  tarvo::SystemEvent nextEvent() {
    Shared<tarvo::EventPackage> event;
    // Gives None when no event comes in time, so a missing event fails the caller's comparison.
    return runTasksUntil([&] { return bool(event = store_.getEvent()); }) ? event->getSystemEvent() : None;
  }
  Shared<Package> nextPackage() {
    Shared<Package> package;
    // An empty package of code 0 stands for one that never came, so callers can use the result
    // without a null check.
    return runTasksUntil([&] { return bool(package = store_.getPackage()); }) ? package : Package::create(0);
  }
  void reachGate() {
    client_.connectServer();
    ASSERT_EQ(nextEvent(), GateConnected);
    ASSERT_TRUE(gate_.accept());
  }
  void reachServer() {
    client_.setServerInfo(TcpPeer::kHost, server_.port(), kServerKey);
    client_.connectServer();
    ASSERT_EQ(nextEvent(), ServerConnected);
    ASSERT_TRUE(server_.accept());
  }
  /// Checks the code and the length of the client's next frame, and gives its payload.
  std::string serverReceives(char typeOfCode, char length) {
    const std::string header = server_.receive(Package::kHeaderSize);
    // Bytes 3 to 7 are left unchecked. The last four hold the payload's length with the low byte
    // at the end, so nine bytes read 0, 0, 0, 9.
    EXPECT_EQ(header.substr(0, 3) + header.substr(8), "\x01\0"s + typeOfCode + "\0\0\0"s + length);
    return tarvo::decrypted(server_.receive(length), kServerKey);
  }

  support::TempDir dir_;
  support::HttpServer lookup_;
  TcpPeer gate_;
  TcpPeer server_;
  NetClient& client_ = *NetClient::getInstance();
  tarvo::StorePackage& store_ = *tarvo::StorePackage::getInstance();
};

// Sending while unconnected returns false, yet it keeps the package and starts the connection. The
// move then waits through lookup, gate and login, and goes out when the cache is sent.
TEST_F(NetClientThreadsTest, GoesThroughLookupAndGateToTheGameServer) {
  EXPECT_FALSE(client_.send(packageOf(7, "[\"move\"]")));
  ASSERT_EQ(nextEvent(), GateConnected);
  EXPECT_EQ(engine::userDefaults::getInt("netClientGatePort"), gate_.port());

  // The gate has gone before the screen gets round to its answer.
  gate_.accept();
  const auto named =
      tarvo::ZrObject::map({{"ip", TcpPeer::kHost}, {"port", server_.port()}, {"key", kServerKey}});
  // The gate has its own key, different from the server's, and its answer is sent compressed.
  gate_.send(frameOf(1, named->toString(), tarvo::buildConfig().gatePacketKey, true));
  gate_.hangUp();
  ASSERT_TRUE(runTasksUntil([&] { return client_.canStart(); }));
  client_.stopAndWait();
  engine::runMainThreadTasks();
  // The answer is still in the store although the connection it came by has ended.
  const auto answer = nextPackage();
  const tarvo::ZrObject& info = *answer->asObject();
  // Naming the server is enough to go on to it; connectServer() is not called here.
  client_.setServerInfo(info["ip"].asString(), info["port"].asInt(), info["key"].asString());
  ASSERT_EQ(nextEvent(), ServerConnected);

  server_.accept();
  EXPECT_FALSE(client_.sendCachePackage()) << "not logged in yet";
  // The login overtakes the cached move, which is still held back.
  EXPECT_TRUE(client_.send(packageOf(100, "[\"login\"]")));
  EXPECT_EQ(serverReceives(100, 9), "[\"login\"]");
  client_.setLoggedIn(true);
  EXPECT_TRUE(client_.sendCachePackage());
  EXPECT_EQ(serverReceives(7, 8), "[\"move\"]");
  // A sent package leaves the cache, so there is nothing to send a second time.
  EXPECT_FALSE(client_.sendCachePackage());

  server_.hangUp();
  EXPECT_EQ(nextEvent(), Closed);
  EXPECT_FALSE(client_.isLoggedIn());
}

// One compressed frame is cut at each position from 1 to its size less one, inside the header as
// well as the payload. Frames sent back to back must come out one by one too.
TEST_F(NetClientThreadsTest, FramesMayBeSplitAndJoinedAnywhere) {
  reachServer();
  const std::string marker = frameOf(1, "[]", kServerKey);
  const std::string json = R"({"text":"aaaaaaaaaaaaaaaa"})";
  const std::string frame = frameOf(2, json, kServerKey, true);
  for (size_t cut = 1; cut < frame.size(); ++cut) {
    // Once the marker has come through, the client holds the first piece and not the second.
    server_.send(marker + frame.substr(0, cut));
    ASSERT_EQ(nextPackage()->getCodeType(), 1);
    server_.send(frame.substr(cut));
    ASSERT_EQ(nextPackage()->asObject()->toString(), json) << cut;
  }

  // The payload that, with its header, makes exactly the largest frame allowed.
  const std::string largest(Package::kLargestFrame - Package::kHeaderSize, 'x');
  server_.send(frameOf(3, largest, kServerKey) + marker);
  server_.hangUp();
  // Compared inside EXPECT_TRUE so that a failure doesn't print the whole payload.
  EXPECT_TRUE(nextPackage()->getPackageData() == largest);
  EXPECT_EQ(nextPackage()->getCodeType(), 1);
}

TEST_F(NetClientThreadsTest, AFrameTooLargeClosesTheConnectionAndTheNextStartsClean) {
  reachServer();
  // The length field reads 00 10 00 00, or 1,048,576 bytes, which is refused from the header
  // alone.
  server_.send("\0\0\0\0\0\0\0\0\0\x10\0\0 and so on"s);
  EXPECT_EQ(nextEvent(), Closed);
  EXPECT_EQ(server_.receive(1), "");

  client_.setTimeOut(0.01);
  // Bytes left from the refused frame would be taken for the next header if the new connection did
  // not start empty.
  reachServer();
  // Silence beyond the timeout is reported but does not close the connection, as the next frame
  // still arrives.
  EXPECT_EQ(nextEvent(), NoData);
  server_.send(frameOf(5, "[]", kServerKey));
  EXPECT_EQ(nextPackage()->getCodeType(), 5);
}

// A gate that hangs up without an answer counts as a server failure and leaves the client ready to
// start again. The second attempt goes straight to the remembered gate, so it fails there and not
// at the lookup.
TEST_F(NetClientThreadsTest, AGateThatNamesNoServerEndsInAFailure) {
  reachGate();
  gate_.hangUp();
  EXPECT_EQ(nextEvent(), ServerFailed);
  EXPECT_TRUE(client_.canStart());
  EXPECT_FALSE(gate_.hasCaller());

  gate_.stopListening();
  client_.connectServer();
  EXPECT_EQ(nextEvent(), GateFailed);
  EXPECT_EQ(lookup_.requests().size(), 1u) << "the gate is remembered";
}

TEST_F(NetClientThreadsTest, StoppingAtTheGateDoesNotGoOnToTheServer) {
  reachGate();
  // With the server already known, only the stop keeps the client from going on to it.
  client_.setServerInfo(TcpPeer::kHost, server_.port(), kServerKey);
  client_.stop();
  client_.stopAndWait();
  // An event still waiting in the main thread's tasks would reach the store here, before it is
  // checked to be empty.
  engine::runMainThreadTasks();
  EXPECT_TRUE(client_.canStart());
  EXPECT_FALSE(store_.getEvent());
}

TEST_F(NetClientThreadsTest, ABadLookupIsReported) {
  // In turn: an error status with a good body, no opening tag, no closing tag, nothing between the
  // tags, no port, no host, and a port that is no number.
  const std::pair<const char*, int> replies[] = {{"<ip>127.0.0.1:1</ip>", 500}, {"127.0.0.1:1</ip>", 200},
                                                 {"<ip>127.0.0.1:1", 200},      {"<ip></ip>", 200},
                                                 {"<ip>127.0.0.1</ip>", 200},   {"<ip>:1</ip>", 200},
                                                 {"<ip>127.0.0.1:x</ip>", 200}};
  for (const auto& [body, status] : replies) {
    lookup_.reply("/ips.php", body, status);
    // Asks the lookup anew, where connectServer() would use a gate it remembers.
    client_.getGateAgain();
    EXPECT_EQ(nextEvent(), GateLookupFailed) << body;
  }
}

}  // namespace
}  // namespace kavo

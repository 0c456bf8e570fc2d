/*
 * Drives AssynSocket against a local peer and records what its handlers hear as one string, so
 * that the order of events can be compared directly. The handlers run on the connection's thread
 * while the test thread sends, waits and reads the story under a mutex. The tests cover failed
 * starts, a peer that hangs up or stops reading, and a restart from within a handler.
 */
#include "framework/net/AssynSocket.h"

#include <gtest/gtest.h>

#include <future>

#include "support/engine/HttpServer.h"
#include "support/engine/TcpPeer.h"

namespace Network {
namespace {

using support::TcpPeer;

/// Writes what its handlers hear into a story, with the bytes received as they are.
class Connection : public AssynSocket {
 public:
  // The wait belongs in this destructor, because the handlers use members of this class that are
  // gone by the time the base is destroyed.
  ~Connection() override { stopAndWait(); }

  std::string story() {
    const std::lock_guard lock(storyMutex_);
    return story_;
  }
  bool hears(const std::string& part) {
    return support::runTasksUntil([&] { return story().find(part) != std::string::npos; });
  }

  // No lock guards these hooks, so a test sets them before it starts the connection.
  std::function<void()> afterOpen = [] {};
  std::function<void()> afterFinish = [] {};

 private:
  void handleOpen(ConnectResult result) override {
    // The word is told before the hook runs, so connect() can return while afterOpen still blocks.
    tell(result == ConnectResult::Connected ? "(open)" : "(failed)");
    afterOpen();
  }
  // Reading three bytes at a time leaves some behind, so the handler must be called again until
  // all are taken: "last words" needs four calls.
  void handleRead() override { tell(read(3)); }
  void onNoEvent() override { tell("(quiet)"); }
  void handleClose() override { tell("(close)"); }
  void handleFinishReceive() override {
    tell("(finish)");
    afterFinish();
  }
  void tell(const std::string& text) {
    const std::lock_guard lock(storyMutex_);
    story_ += text;
  }

  std::mutex storyMutex_;
  std::string story_;
};

class AssynSocketThreadsTest : public testing::Test {
 protected:
  void connect() {
    ASSERT_EQ(connection_->start(TcpPeer::kHost, peer_.port()), 0);
    ASSERT_TRUE(peer_.accept() && connection_->hears("(open)"));
  }

  TcpPeer peer_;
  std::unique_ptr<Connection> connection_ = std::make_unique<Connection>();
};

TEST(IPAddressTest, ReadsHostAndPort) {
  // An IPv4 address occupies the last word, and a missing port reads as -1. An IPv6 address needs
  // brackets before a port can follow.
  const struct {
    const char* text;
    bool ipv4;
    std::array<uint32_t, 4> words;
    int port;
  } rows[] = {{"10.0.0.1:80", true, {0, 0, 0, 0x0A000001}, 80},
              {"[::1]:8080", false, {0, 0, 0, 1}, 8080},
              {"2001:db8::2", false, {0x20010DB8, 0, 0, 2}, -1}};
  for (const auto& row : rows) {
    const IPAddress address(row.text);
    EXPECT_EQ(address.getHost().isIPV4(), row.ipv4);
    EXPECT_EQ(address.getHost().words(), row.words);
    EXPECT_EQ(address.getPort(), row.port);
  }
}

TEST_F(AssynSocketThreadsTest, ReportsWhatCannotBeReached) {
  // An unusable address is reported through handleOpen, and the same object can then be started
  // again.
  connection_->start("no address", peer_.port());
  ASSERT_TRUE(connection_->hears("(failed)"));
  EXPECT_FALSE(peer_.hasCaller());

  peer_.stopListening();
  connection_->start(TcpPeer::kHost, peer_.port());
  EXPECT_TRUE(connection_->hears("(failed)(failed)"));
  EXPECT_EQ(connection_->getState(), AssynSocket::State::Idle);
  EXPECT_FALSE(connection_->send("x"));
}

TEST_F(AssynSocketThreadsTest, SurvivesWritingToAClosedPeerAndDeliversItsLastWords) {
  std::promise<void> goOn;
  // This holds up the connection's thread until the peer has sent its words and gone.
  connection_->afterOpen = [&] { goOn.get_future().wait(); };
  connect();
  peer_.send("last words");
  peer_.hangUp();
  // The first write is answered with a reset, so the receive loop meets the bytes and the hang-up together.
  EXPECT_TRUE(support::runTasksUntil([&] { return !connection_->send("anyone?"); }));
  EXPECT_FALSE(connection_->send("anyone?"));
  goOn.set_value();
  ASSERT_TRUE(connection_->hears("(finish)"));
  EXPECT_EQ(connection_->story(), "(open)last words(close)(finish)");
}

TEST_F(AssynSocketThreadsTest, WaitsForRoomAndLosesNoBytes) {
  connect();
  std::string bytes;
  for (int i = 0; bytes.size() < 12'000'000; ++i) bytes += std::to_string(i) + std::string(1000, ' ');
  // Twelve million bytes are meant to exceed what the socket buffers hold, so send has to wait
  // until the peer reads. The running numbers would reveal a lost or repeated stretch.
  auto sent = std::async(std::launch::async, [&] { return connection_->send(bytes); });
  EXPECT_EQ(sent.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  EXPECT_TRUE(peer_.receive(bytes.size()) == bytes);
  EXPECT_TRUE(sent.get());
}

TEST_F(AssynSocketThreadsTest, ReportsSilenceAndGivesUpOnAPeerThatStopsReading) {
  // The timeout is set before connecting. It governs both the reports of silence and how long send
  // waits for a peer that takes nothing.
  connection_->setTimeOut(0.01);
  connect();
  EXPECT_TRUE(connection_->hears("(quiet)(quiet)"));
  EXPECT_FALSE(connection_->send(std::string(32 << 20, 'x')));
  EXPECT_TRUE(connection_->hears("(close)(finish)"));
}

TEST_F(AssynSocketThreadsTest, AHandlerMayStartTheNextConnectionAndNoneOutlivesTheObject) {
  // The hook keeps its own pointer, since reset() empties connection_ before the destructor runs.
  connection_->afterFinish = [this, self = connection_.get()] { self->start(TcpPeer::kHost, peer_.port()); };
  connect();
  EXPECT_EQ(connection_->start(TcpPeer::kHost, peer_.port()), -1);
  connection_->stop();
  ASSERT_TRUE(peer_.accept() && connection_->hears("(open)(close)(finish)(open)"));

  connection_.reset();
  EXPECT_EQ(peer_.receive(1), "");
  // The hook asks for a new connection at every finish, so this shows that none is made once the
  // object is being destroyed.
  EXPECT_FALSE(peer_.hasCaller());
}

}  // namespace
}  // namespace Network

/*
 * Runs the shared HTTP client against a small local server and checks replies, ordering, failures
 * and shutdown. A request made by the fixture records its tag and response when its callback runs,
 * which must be on the main thread. exchange sends one request and waits for its reply; tests of
 * ordering send by hand and read tags_. server_ can hold a path back, which keeps a request under
 * way for as long as a test needs.
 */
#include "engine/http/HttpClient.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/core/MainThread.h"
#include "support/engine/HttpServer.h"
#include "support/paths/Paths.h"

namespace engine {
namespace {

using support::HttpServer;
using testing::ElementsAre;
using testing::HasSubstr;

class HttpClientThreadsTest : public testing::Test {
 protected:
  // Threads stop first, because callbacks write to this fixture. The client outlives each test, so
  // changed limits must be put back for the next one.
  ~HttpClientThreadsTest() override {
    shutDownThreads();
    client_.limits() = {};
  }

  Shared<HttpRequest> request(const std::string& url, const std::string& tag = "") {
    auto made = make<HttpRequest>();
    made->url = url;
    made->tag = tag;
    // The thread is noted when the request is made, so requests must be made on the main thread.
    made->callback = [this, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      tags_.push_back(response.request->tag);
      last_ = response;
    };
    return made;
  }

  HttpResponse exchange(const Shared<HttpRequest>& sent) {
    last_ = {};
    client_.sendImmediate(sent);
    // Even an immediate request may not call back from inside the send.
    EXPECT_FALSE(last_.request);
    EXPECT_TRUE(support::awaitHttpReplies());
    EXPECT_EQ(last_.request, sent);
    return last_;
  }

  void redirect(const std::string& from, const std::string& to) {
    // `to` is captured by value since the handler runs long after this call has returned.
    server_.handle(from, [to](const auto&) { return HttpServer::Reply{302, "", {{"Location", to}}}; });
  }

  HttpClient& client_ = *HttpClient::getInstance();
  HttpServer server_;
  std::vector<std::string> tags_;
  HttpResponse last_;
};

TEST_F(HttpClientThreadsTest, CarriesBytesAndHeadersThereAndBack) {
  server_.handle("/echo", [](const HttpServer::Request& in) { return HttpServer::Reply{200, in.body}; });
  const auto post = request(server_.url("/echo?uid=7"));
  post->method = HttpMethod::Post;
  post->headers = {"Content-Type: text/plain; charset=utf-8", "Type: 3"};
  // Zero bytes show that the length is carried and not worked out from the content.
  post->body = std::string(300000, '\0') + "Mời";

  const HttpResponse response = exchange(post);
  EXPECT_TRUE(response.succeeded);
  EXPECT_EQ(response.status, 200);
  // Compared as a bool so that a failure does not print both 300 kB bodies.
  EXPECT_TRUE(response.body == post->body);
  const HttpServer::Request seen = server_.requests().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.target, "/echo?uid=7");
  EXPECT_EQ(seen.headers.at("Type"), "3");

  server_.reply("/refused", "why", 422);
  redirect("/moved", "/refused");
  // A reply with an error status is no success, but its status and body still reach the caller,
  // here after a redirect.
  const HttpResponse refused = exchange(request(server_.url("/moved")));
  EXPECT_FALSE(refused.succeeded);
  EXPECT_EQ(refused.status, 422);
  EXPECT_EQ(refused.body, "why");
}

TEST_F(HttpClientThreadsTest, QueuedRequestsWaitTheirTurnAndImmediateOnesDoNot) {
  server_.hold("/slow");
  client_.sendQueued(request(server_.url("/slow"), "first"));
  client_.sendQueued(request(server_.url("/next"), "second"));
  client_.sendImmediate(request(server_.url("/now"), "immediate"));
  ASSERT_TRUE(support::runTasksUntil([this] { return !tags_.empty(); }));
  // The second queued request may not even reach the server while the first is unanswered.
  EXPECT_TRUE(server_.requests("/next").empty());
  EXPECT_FALSE(client_.isIdle());

  server_.release("/slow");
  ASSERT_TRUE(support::awaitHttpReplies());
  EXPECT_THAT(tags_, ElementsAre("immediate", "first", "second"));
}

TEST_F(HttpClientThreadsTest, FailsWhatIsUnsafeEndlessOrUnanswered) {
  const std::string file = "file://" + support::sourcePath("README.md");
  client_.limits().largestReply = 1000;
  // One byte over the limit set above.
  server_.reply("/large", std::string(1001, 'x'));
  redirect("/file", file);
  redirect("/ftp", "ftp://127.0.0.1:1/");
  redirect("/circle", "/circle");
  const auto injected = request(server_.url("/injected"));
  // The line break would turn this one header into two.
  injected->headers = {"Id: 1\r\nAdmin: yes"};

  const std::pair<Shared<HttpRequest>, std::string> cases[] = {
      {request(file), "not supported"},
      {request(server_.url("/file")), "not supported"},
      {request(server_.url("/ftp")), "not supported"},
      {request(server_.url("/circle")), "redirects"},
      {request(server_.url("/large")), "too large"},
      {request("http://127.0.0.1:1/"), "connect"},
      {request(""), "URL"},
      {injected, "bad argument"},
  };
  for (const auto& [sent, reason] : cases) {
    const HttpResponse response = exchange(sent);
    // These failures all look alike to a caller: status 0 and no body, even where the server did
    // answer, as with the redirects and the large reply.
    EXPECT_FALSE(response.succeeded || response.status != 0 || !response.body.empty()) << sent->url;
    EXPECT_THAT(response.error, HasSubstr(reason)) << sent->url;
  }

  // Shortened only now, so that the cases above fail for their own reasons and not for lack of
  // time.
  client_.limits().totalTimeout = 0.05;
  server_.hold("/silent");
  EXPECT_THAT(exchange(request(server_.url("/silent"))).error, HasSubstr("timed out"));
}

TEST_F(HttpClientThreadsTest, SendsNothingToAServerWhoseCertificateNoOneVouchesFor) {
  const support::TempDir dir;
  const std::string identity = dir / "identity.pem";
  // The key and the certificate both go to standard output, so one file holds the two.
  const std::string selfSign =
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout - 2>/dev/null >'" + identity +
      "'";
  ASSERT_EQ(std::system(selfSign.c_str()), 0);
  const HttpServer impostor(identity);

  EXPECT_THAT(exchange(request(impostor.url("/login"))).error, HasSubstr("certificate"));
  // The connection ends during the handshake, before any request is sent.
  EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(HttpClientThreadsTest, ShuttingDownAbandonsRequestsAndLeavesTheClientUsable) {
  server_.hold("/silent");
  const auto abandoned = request(server_.url("/silent"), "abandoned");
  client_.sendQueued(abandoned);
  client_.sendQueued(request(server_.url("/waiting"), "waiting"));
  // Waits until the first request has arrived, so that shutting down interrupts a real exchange
  // while the second is still queued.
  ASSERT_TRUE(server_.awaitRequests(1));

  shutDownThreads();
  EXPECT_TRUE(client_.isIdle());
  // Only the local reference is left: the client has let go of the request, and no callback has
  // stored it in last_.
  EXPECT_EQ(abandoned->useCount(), 1);

  client_.sendQueued(request(server_.url("/later"), "later"));
  ASSERT_TRUE(support::awaitHttpReplies());
  // The abandoned requests are never called back, not even once the client works again.
  EXPECT_THAT(tags_, ElementsAre("later"));
}

}  // namespace
}  // namespace engine

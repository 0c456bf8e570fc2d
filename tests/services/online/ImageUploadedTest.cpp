/*
 * Uploads a three-byte picture to a local HTTP server and checks both the request sent and the
 * result reported. The fixture is itself the delegate: it gives the upload address and receives
 * the outcome through a mocked onUpload(). Each upload waits for its reply, so the calls and
 * requests can be counted afterwards.
 */
#include "services/online/ImageUploaded.h"

#include <gmock/gmock.h>

#include "engine/core/MainThread.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/MD5.h"
#include "services/account/UserSDK.h"
#include "support/engine/HttpServer.h"

namespace kavo {
namespace {

using testing::Pair;

class ImageUploadedTest : public testing::Test, public UploadDelegate {
 protected:
  ~ImageUploadedTest() override { engine::shutDownThreads(); }

  std::string uploadUrl() override { return server_.url("/upload"); }
  MOCK_METHOD(void, onUpload, (bool, int64_t, int64_t, int64_t), (override));

  void upload(int64_t id) {
    // The length is passed beside the bytes because the picture holds a zero, which would end a C
    // string after "P".
    ImageUploaded(*this).upload(77, "P\0G", 3, 1, id, 128);
    ASSERT_TRUE(support::awaitHttpReplies());
  }

  support::HttpServer server_;
};

TEST_F(ImageUploadedTest, SendsThePictureUnderSignedHeaders) {
  tarvo::buildConfig().uploadSalt = "salt";
  // The id is beyond 32 bits, so it must stay 64 bits wide all the way to the delegate.
  server_.reply("/upload", R"({"ec":0,"id":5000000000,"version":2})");
  EXPECT_CALL(*this, onUpload(true, 77, 5'000'000'000, 2)).Times(2);
  upload(0);
  sdk::UserSDK::getInstance()->getUserInfo().setAccessToken("token");
  upload(9);

  const auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].body, std::string("P\0G", 3));
  // The signature is the MD5 of the picture's size followed by the salt: 3 and "salt" give
  // "3salt".
  EXPECT_THAT(requests[0].headers,
              testing::IsSupersetOf({Pair("Type", std::string("1")), Pair("Resize", std::string("128")),
                                     Pair("Signature", tarvo::md5("3salt"))}));
  // The first upload has id 0 and no token, so neither header is sent; the second has both.
  EXPECT_FALSE(requests[0].headers.contains("Id") || requests[0].headers.contains("Accesstoken"));
  EXPECT_EQ(requests[1].headers.at("Id") + requests[1].headers.at("Accesstoken"), "9token");
}

TEST_F(ImageUploadedTest, EveryFailureLooksAlike) {
  const std::pair<const char*, int> replies[] = {{R"({"ec":0,"id":1})", 500},
                                                 {R"({"ec":3,"id":1})", 200},
                                                 {R"({"ec":"no"})", 200},
                                                 {"{}", 200},
                                                 {"?", 200}};
  // Five bad replies and one bad token make six failures, but the server sees five requests, as
  // the last upload fails before it is sent.
  EXPECT_CALL(*this, onUpload(false, 77, 0, 0)).Times(std::size(replies) + 1);
  for (const auto& [body, status] : replies) {
    server_.reply("/upload", body, status);
    upload(0);
  }

  sdk::UserSDK::getInstance()->getUserInfo().setAccessToken("token\r\nId: 1");
  upload(0);
  EXPECT_EQ(server_.requests().size(), std::size(replies)) << "a header with a line break went out";
}

}  // namespace
}  // namespace kavo

#include <gtest/gtest.h>

#include "framework/core/MD5.h"
#include "framework/core/SHA256.h"
#include "framework/core/Text.h"

namespace tarvo {
namespace {

std::string hex(const std::string& bytes) { return hexOfBuff(bytes.data(), bytes.size()); }

// The lengths lie on both sides of where the padding needs a block of its own.
TEST(DigestTest, MatchesKnownDigestsOfRunsOfA) {
  const struct {
    size_t length;
    const char* md5;
    const char* sha256;
  } rows[] = {
      {0, "d41d8cd98f00b204e9800998ecf8427e",
       "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
      {55, "ef1772b6dff9a122358552954ad0df65",
       "9F4390F8D30C2DD92EC9F095B65E2B9AE9B0A925A5258E241C9F1E910F734318"},
      {56, "3b0c8ac703f828b04c6c197006d17218",
       "B35439A4AC6F0948B6D6F9E3C6AF0F5F590CE20F1BDE7090EF7970686EC6738A"},
      {64, "014842d480b571495a4a0363793f7367",
       "FFE054FE7AE0CB6DC65C3AF9B61D5209F439851DB43D0BA5997337DF154668EB"},
      {1000, "cabe45dcc9ae5b66ba86600cca6b8ba8",
       "41EDECE42D63E8D9BF515A9BA6932E1C20CBC9F5A5D134645ADB5DB1B9737EA3"},
  };
  for (const auto& row : rows) {
    const std::string text(row.length, 'a');
    EXPECT_EQ(md5(text), row.md5);

    SHA256 inPieces;
    inPieces.add(text.data(), text.size() / 3);
    inPieces.getHash();
    inPieces.add(text.data(), text.size() - text.size() / 3);
    EXPECT_EQ(hex(inPieces.getHash()), row.sha256);
  }
}

TEST(DigestTest, HmacHashesOnlyKeysLongerThanABlock) {
  const std::pair<size_t, const char*> rows[] = {
      {3, "FE8B04A49A9184D790E26F1F9BA20F3A51B4BDC639ADB605916F3F13CD630304"},
      {64, "1F0F5AB0E94DD93E8396341927E03BD9767E94F58EF0417E892619074D058EBA"},
      {65, "5E7054F27681C4344B10E3359059FFF5F97544686C3D64E0DC0283D0F4524ADE"},
  };
  for (const auto& [length, expected] : rows) {
    EXPECT_EQ(hex(hmacSha256(std::string(length, '\xAA'), "message")), expected);
  }
}

}  // namespace
}  // namespace tarvo

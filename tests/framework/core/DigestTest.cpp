/*
 * Compares MD5, SHA-256 and HMAC-SHA-256 with known digests, chosen around the 64-byte block that
 * all three work in. The md5 function returns lower-case hex text, whereas SHA256 and hmacSha256
 * return raw bytes that pass through hex into upper-case digits, so the expected texts differ in
 * case. Lengths are passed along with the bytes, because a digest may contain zeros.
 */
#include <gtest/gtest.h>

#include "framework/core/MD5.h"
#include "framework/core/SHA256.h"
#include "framework/core/Text.h"

namespace tarvo {
namespace {

std::string hex(const std::string& bytes) { return hexOfBuff(bytes.data(), bytes.size()); }

// The lengths lie on both sides of where the padding needs a block of its own.
TEST(DigestTest, MatchesKnownDigestsOfRunsOfA) {
  // Padding adds at least one marker byte and an eight-byte length. At 55 bytes the sum is 55 + 1
  // + 8 = 64, which still fits one block; 56 bytes need a second, and 64 fill a block and leave
  // the padding one of its own.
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
    // Asking for the hash half-way must not disturb the running state. For 55 bytes the pieces are
    // 18 and 37, and the final hash must equal that of the whole text.
    inPieces.getHash();
    inPieces.add(text.data(), text.size() - text.size() / 3);
    EXPECT_EQ(hex(inPieces.getHash()), row.sha256);
  }
}

TEST(DigestTest, MatchesThePublishedVectors) {
  const std::pair<const char*, const char*> md5s[] = {
      // RFC 1321
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : md5s) EXPECT_EQ(md5(text), digest) << text;

  // The second text has 56 bytes, the shortest length whose padding spills into another block. The
  // million bytes fill exactly 15,625 blocks, so there the padding stands alone.
  const std::pair<std::string, const char*> sha256s[] = {
      // FIPS 180-2
      {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
      {std::string(1'000'000, 'a'), "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
  };
  for (const auto& [text, digest] : sha256s) {
    SHA256 whole;
    whole.add(text.data(), text.size());
    EXPECT_EQ(hex(whole.getHash()), digest) << text.substr(0, 9);
  }

  // At 131 bytes this key exceeds the block, so HMAC has to replace it by its SHA-256 hash, while
  // the 20-byte and 4-byte keys are used directly and filled up with zeros.
  const std::string longKey(131, '\xAA');
  const struct {
    std::string key;
    const char* message;
    const char* mac;
  } hmacs[] = {
      // RFC 4231, cases 1, 2, 6 and 7
      {std::string(20, '\x0B'), "Hi There",
       "B0344C61D8DB38535CA8AFCEAF0BF12B881DC200C9833DA726E9376C2E32CFF7"},
      {"Jefe", "what do ya want for nothing?",
       "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843"},
      {longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
       "60E431591EE0B67F0D8A26AACBF5B77F8E0BC6213728C5140546040F0EE37F54"},
      {longKey,
       "This is a test using a larger than block-size key and a larger than block-size data. The key needs "
       "to be "
       "hashed before being used by the HMAC algorithm.",
       "9B09FFA71B942FCB27635FBCD5B0E944BFDC63644F0713938A7F51535C3A35E2"},
  };
  for (const auto& row : hmacs) EXPECT_EQ(hex(hmacSha256(row.key, row.message)), row.mac) << row.message;
}

TEST(DigestTest, HmacHashesOnlyKeysLongerThanABlock) {
  // The limit lies between the last two rows: 64 bytes fill the block and are used as they are,
  // and 65 are first hashed down to 32. A comparison that is off by one would change one of these
  // digests.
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

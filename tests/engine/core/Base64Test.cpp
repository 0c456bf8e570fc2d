/*
 * Checks known pairs in both directions, then how lenient decoding is.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

namespace engine::base64 {
namespace {

TEST(Base64Test, CodesBothWays) {
  const std::pair<std::string, std::string> rows[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\0\xFB\xFF\xFE", 4}, "APv//g=="}};
  for (const auto& [bytes, text] : rows) {
    EXPECT_EQ(encode(bytes), text);
    EXPECT_EQ(decode(text), bytes);
  }
}

TEST(Base64Test, ForgivesLayoutButNotWrongDigits) {
  EXPECT_EQ(decode("Zm9v\r\nYg"), "foob");
  // A character outside the alphabet, digits after the padding, and a lone fifth digit whose six
  // bits cannot fill a byte.
  for (const char* text : {"Zm9v!", "Zg==Zg==", "Zm9vY"}) EXPECT_EQ(decode(text), std::nullopt) << text;
}

}  // namespace
}  // namespace engine::base64

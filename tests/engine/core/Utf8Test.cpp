/*
 * Checks the UTF-8 conversions on good text and on malformed input.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace engine::utf8 {
namespace {

TEST(Utf8Test, ConvertsCharactersOfEveryLengthBothWays) {
  // One, two, three and four bytes long in UTF-8; the last also needs a surrogate pair in UTF-16.
  const std::string text = "aéệ🎱";
  EXPECT_EQ(toUtf32(text).text, U"aéệ🎱");
  EXPECT_EQ(toUtf16(text).text, u"aéệ🎱");
  EXPECT_EQ(fromUtf32(U"aéệ🎱").text, text);
  EXPECT_EQ(fromUtf16(u"aéệ🎱").text, text);
  EXPECT_TRUE(isValid(text));
}

TEST(Utf8Test, ReplacesAndReportsBadInputAndReadsOn) {
  // In order: a stray continuation byte, a cut sequence, an overlong form, a surrogate, a value
  // above U+10FFFF, and a byte UTF-8 never uses.
  for (const std::string bad : {"\x80", "\xE1\xBB", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    const auto converted = toUtf32("a" + bad + "z");
    EXPECT_EQ(converted.text, U"a\uFFFDz");
    EXPECT_FALSE(converted.valid);
    EXPECT_FALSE(isValid(bad));
  }
  const auto loneSurrogate = fromUtf16(std::u16string{0xD83C, u'z'});
  EXPECT_EQ(loneSurrogate.text, "\uFFFDz");
  EXPECT_FALSE(loneSurrogate.valid);
}

}  // namespace
}  // namespace engine::utf8

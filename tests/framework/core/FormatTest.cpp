/*
 * Checks that formatText agrees with printf for sound patterns and still returns a text for any
 * mismatch.
 */
#include "framework/core/Format.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(FormatTest, FollowsPrintfForASoundPattern) {
  EXPECT_EQ(formatText("%s has %d%%", std::string("An"), -5), "An has -5%");
  EXPECT_EQ(formatText("[%03d|%-4d|%+ld|%llu|%02X|%c]", 7, 7, 7L, ~0ull, 10, 'k'),
            "[007|7   |+7|18446744073709551615|0A|k]");
  EXPECT_EQ(formatText("[%.2f|%g|%5s|%-5s|%.2s]", 2.345f, 1e6, "ab", "ab", "abc"),
            "[2.35|1e+06|   ab|ab   |ab]");
  EXPECT_EQ(formatText("%2$s before %1$s", "one", "two"), "two before one");
}

TEST(FormatTest, SurvivesAnyPattern) {
  // A value is shown by its own kind when the placeholder asks for another, and a missing one
  // leaves nothing. What is no supported placeholder, such as %n, stays as text.
  const std::pair<const char*, const char*> rows[] = {
      {"%s %s %s", "3 x 1.5"},   {"%d %d %d", "3 x 1"},  {"%.1f %f", "3.0 x"},     {"plain", "plain"},
      {"%d%s%g%s%d|", "3x1.5|"}, {"%n%p%*d", "%n%p%*d"}, {"50% off%", "50% off%"}, {"%9$s%0$", "%0$"}};
  for (const auto& [pattern, expected] : rows) EXPECT_EQ(formatText(pattern, 3, "x", 1.5), expected);
  // Huge widths and precisions must be cut down.
  EXPECT_LT(formatText("%99999999999999d%.99999999999f", 1, 1e308).size(), 1000u);
}

}  // namespace
}  // namespace tarvo

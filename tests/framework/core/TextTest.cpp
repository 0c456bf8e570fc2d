/*
 * Runs the text helpers over tables of input and expected output: case, splitting and joining,
 * shortened amounts and durations.
 */
#include "framework/core/Text.h"

#include <gmock/gmock.h>

namespace tarvo {
namespace {

using testing::ElementsAre;

TEST(TextTest, ChangesCase) {
  // The rows go both ways, so they hold only letters whose two cases map to each other. A text
  // that is not valid UTF-8 comes back unchanged.
  const std::pair<const char*, const char*> rows[] = {
      {"chơi lại đi, người ấy sẽ thắng 8!", "CHƠI LẠI ĐI, NGƯỜI ẤY SẼ THẮNG 8!"},
      {"ÿ×ß αω яё ա ა ⓐ ｚ ɘ 中🎱", "Ÿ×ß ΑΩ ЯЁ Ա Ⴀ Ⓐ Ｚ Ǝ 中🎱"},
      {"Not UTF-8 \xFF", "Not UTF-8 \xFF"}};
  for (const auto& [lower, upper] : rows) {
    EXPECT_EQ(upperCase(lower), upper);
    EXPECT_EQ(lowerCase(upper), lower);
  }
  EXPECT_EQ(upperCase("ı"), "I");
}

TEST(TextTest, SplitsAndJoins) {
  // An empty piece at the very end is dropped, but those at the start or in the middle are kept.
  EXPECT_THAT(split("a,b,", ","), ElementsAre("a", "b"));
  EXPECT_THAT(split("--a----b", "--"), ElementsAre("", "a", "", "b"));
  EXPECT_THAT(split("", ","), ElementsAre(""));
  // No separator is written while the result is still empty, so the leading empty part leaves no
  // trace.
  EXPECT_EQ(join({"", "b", "", "c"}, "-"), "b--c");
}

TEST(TextTest, FitsAmountsIntoALength) {
  // Dots group thousands and a comma starts the decimals, which are cut and not rounded. 12345 in
  // four characters gives 12K, since 12,3K needs five. If nothing fits, as with length 0, the
  // shortest form is returned.
  const std::tuple<uint32_t, int, const char*> rows[] = {{0, 4, "0"},
                                                         {999, 4, "999"},
                                                         {1000, 4, "1K"},
                                                         {1500, 4, "1,5K"},
                                                         {12345, 4, "12K"},
                                                         {1234567, 4, "1,2M"},
                                                         {1234567, 8, "1.234,5K"},
                                                         {1234567, 9, "1.234.567"},
                                                         {123456789, 9, "123.456K"},
                                                         {1234567890, 9, "1.234,56M"},
                                                         {1'005'050'000, 9, "1.005,05M"},
                                                         {UINT32_MAX, 0, "4T"}};
  for (const auto& [value, length, text] : rows) EXPECT_EQ(moneyFormater(value, length), text);
}

TEST(TextTest, ShowsTheFieldsThatADurationNeeds) {
  using enum TimeFormater;
  // The formater sets the fewest fields to show and a longer duration adds its own, so 3600 with
  // Seconds still shows hours.
  const std::tuple<int, TimeFormater, const char*> rows[] = {
      {0, None, ""},          {5, None, "05"},        {75, Seconds, "01:15"},
      {59, Minutes, "00:59"}, {5, Hours, "00:00:05"}, {3600, Seconds, "01:00:00"}};
  for (const auto& [seconds, formater, text] : rows) EXPECT_EQ(timeFormater(seconds, formater), text);
}

}  // namespace
}  // namespace tarvo

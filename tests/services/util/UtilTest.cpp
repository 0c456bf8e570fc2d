/*
 * Exercises small helpers that mostly stand alone: text checks, durations and birthdays, parsing
 * of raw bytes, a coloured rectangle and a guard against rapid clicks. The drawing test reads
 * pixels from a rendered stage, and the click test drives the engine's clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/files/Files.h"
#include "engine/scene/Sprite.h"
#include "framework/core/Language.h"
#include "services/util/GameTexts.h"
#include "services/util/NodeUtils.h"
#include "services/util/RawFiles.h"
#include "services/util/Validators.h"
#include "support/engine/Stage.h"

namespace kavo {
namespace {

TEST(Validators, AcceptAndRefuse) {
  const struct {
    bool (*check)(std::string_view);
    std::vector<const char*> accepted;
    std::vector<const char*> refused;
  } cases[] = {
      {isValidEmailAddress, {"", "a@b.c", "a.b@c@d.e"}, {"1a@b.c", "a b@c.d", "a.b@c", "a@b.", "ab.c"}},
      {validUser, {"a_1Bc", "abcdefghijklmnop"}, {"abcd", "abcdefghijklmnopq", "ab-cde", "abcdé"}},
      {validPhoneNumber, {"0123456789", "0123456789012"}, {"012345678", "01234567890123", "+123456789"}},
  };
  for (const auto& row : cases) {
    for (const char* text : row.accepted) EXPECT_TRUE(row.check(text)) << text;
    for (const char* text : row.refused) EXPECT_FALSE(row.check(text)) << text;
  }
}

TEST(GameTexts, DurationsUseTheirLargestUnitAndBirthdaysNeedEveryPart) {
  support::Stage stage;
  tarvo::Language::getInstance()->loadLanguage("xx");
  tarvo::Language::getInstance()->setServerLanguage(tarvo::ZrObject::fromJson(
      R"({"label_giay":{"xx":"%ds"},"label_phut":{"xx":"%dm"},"label_gio":{"xx":"%dh"},"label_ngay":{"xx":"%dd"}})"));
  // Hours carry minutes unless these are zero, but days stand alone: 90000 seconds are a day and
  // an hour and give "1d". Left-over seconds are dropped, as in 86399.
  const std::pair<int, const char*> cases[] = {{59, "59s"},     {60, "1m"},         {3600, "1h"},
                                               {3660, "1h 1m"}, {86399, "23h 59m"}, {90000, "1d"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(fomatTime(seconds), text);

  EXPECT_EQ(formatBirthDay("7", "3", "1990"), "1990-03-07");
  // A year of three digits and a day of zero each give an empty text.
  EXPECT_EQ(formatBirthDay("7", "3", "199") + formatBirthDay("0", "3", "1990"), "");
}

TEST(RawFiles, BytesReplaceTheDocument) {
  const auto document = tarvo::ZrObject::map({{"old", 1}});
  // The length of 7 covers just {"a":1}; the text after it is not read, and the old key is gone.
  EXPECT_TRUE(byteToJson(*document, R"({"a":1} and more)", 7));
  EXPECT_EQ(document->toString(), R"({"a":1})");
  EXPECT_FALSE(byteToJson(*document, "{", 1));
}

TEST(NodeUtils, AColourFillsItsRectangle) {
  support::Stage stage;
  engine::files::addSearchPath("game.bundle/1280/public");
  // The rectangle is centred on (300, 300), so it ends at x 400 and y 350. The points checked lie
  // 2 inside its corner and 2 beyond its right side.
  addColorBg(&stage.scene(), 0xC08040, 255, {200, 100}, {300, 300});
  const engine::Image picture = stage.picture();
  EXPECT_EQ(stage.colorIn(picture, {398, 348}), (engine::Color{0xC0, 0x80, 0x40}));
  EXPECT_NE(stage.colorIn(picture, {402, 300}), (engine::Color{0xC0, 0x80, 0x40}));
}

TEST(NodeUtils, AClickIsRefusedUntilItsIntervalIsOver) {
  engine::clock::drive(1000);
  const auto node = engine::make<engine::Node>();
  EXPECT_TRUE(canClick(node.get(), 2));
  engine::clock::advance(2);
  // Exactly 2 seconds are not enough. The refused click does not restart the wait, or the one at
  // 1003 would be refused too.
  EXPECT_FALSE(canClick(node.get(), 2));
  engine::clock::advance(1);
  EXPECT_TRUE(canClick(node.get(), 2));
}

}  // namespace
}  // namespace kavo

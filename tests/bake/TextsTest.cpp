/*
 * Bakes small text sources into a temporary bundle and reads the results back as the game would.
 * bakeWith writes a full set of sources and bakeFrom runs the text step over them; baked and
 * textsOf then open what landed in the bundle. The last test bakes the repository's own assets
 * instead and compares them with the keys in a header.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "bake/BakeError.h"
#include "bake/Steps.h"
#include "engine/files/Files.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/core/ZrBuffer.h"
#include "framework/core/ZrObject.h"
#include "support/paths/Paths.h"

namespace {

using testing::HasSubstr;
using testing::Pair;
using Sources = std::map<std::string, std::string>;

class BakeTexts : public testing::Test {
 protected:
  void bakeFrom(const std::string& source) {
    bake::Options options;
    options.source = source;
    options.bundle = folder_ / "bundle";
    bake::Bakery bakery(options);
    bake::bakeTexts(bakery);
  }

  /// Bakes a small sound set of sources, with `changes` in place of its files.
  void bakeWith(Sources changes) {
    // merge adds only names that `changes` lacks, so a test's own file wins over the default here.
    // The defaults carry a comment, a blank line, a CRLF ending and a second "=" inside a text.
    changes.merge(Sources{{"en.txt", "# Goals\n\npot = Pot %s = %d\r\nsure = 100%% sure\n"},
                          {"vi.txt", "sure = Chắc chắn\npot = Đưa %s = %d"},
                          {"chat.en.txt", "300 = Hi"},
                          {"chat.vi.txt", "300 = Chào"},
                          {"rules.en.txt", R"(content = One\n"Two")"},
                          {"rules.vi.txt", "content = Một"}});
    std::filesystem::create_directories(folder_ / "text");
    for (const auto& [name, text] : changes) std::ofstream(folder_ / ("text/" + name)) << text;
    bakeFrom(folder_.path());
  }

  // value() throws when the bundle lacks the file, so a missing output fails the test.
  std::string baked(const std::string& name) {
    return engine::files::read(folder_ / ("bundle/data/" + name)).value();
  }
  auto textsOf(const std::string& language) {
    return tarvo::ZrBuffer(tarvo::decrypted(baked(language), tarvo::buildConfig().languageKey)).readAsMap();
  }

  support::TempDir folder_;
};

TEST_F(BakeTexts, WritesWhatTheGameReads) {
  bakeWith({});

  EXPECT_THAT(textsOf("en"),
              testing::UnorderedElementsAre(Pair("pot", "Pot %s = %d"), Pair("sure", "100%% sure")));
  EXPECT_EQ(textsOf("vi").at("pot"), "Đưa %s = %d");
  // The literals are cut before "en" and "Chào" because e and C are hex digits and would be read
  // into the escape before them.
  EXPECT_EQ(baked("chat"), std::string("\x82\x82") + "en\x82vi\x2C\x82\x82Hi\x85" + "Chào");
  const auto rules = tarvo::ZrObject::fromJson(baked("rule.dat"));
  // The source is a raw string, so its \n is a backslash and an n there, and a line break only
  // once baked.
  EXPECT_EQ((*rules)["content"]["en"].asString(), "One\n\"Two\"");
  EXPECT_EQ((*rules)["content"]["vi"].asString(), "Một");
}

TEST_F(BakeTexts, StopsAtABadSourceNamingFileAndKey) {
  // Each run writes all six sources again, so one row's bad file is gone by the next.
  const std::pair<Sources, std::string> cases[] = {
      {{{"vi.txt", "pot = %s %d"}}, "vi.txt: \"sure\" is missing"},
      {{{"en.txt", "pot = %s %d"}}, "en.txt: \"sure\" is missing"},
      {{{"vi.txt", "sure = a\npot = %d %s"}}, "vi.txt: \"pot\" has other conversions"},
      {{{"vi.txt", "sure = %02d\npot = %s %d"}}, "vi.txt: \"sure\" has other conversions"},
      {{{"en.txt", "a = 1\n\na = 2"}}, "en.txt:3: \"a\" is given twice"},
      {{{"en.txt", "a ="}}, "en.txt:1: \"a\" has no text"},
      {{{"rules.vi.txt", "just words"}}, "rules.vi.txt:1: expected"},
      {{{"chat.en.txt", "1st = a"}, {"chat.vi.txt", "1st = b"}}, "chat.en.txt: \"1st\" is not a number"},
  };
  for (const auto& row : cases) {
    EXPECT_THAT([&] { bakeWith(row.first); }, testing::ThrowsMessage<bake::BakeError>(HasSubstr(row.second)));
  }
}

TEST_F(BakeTexts, EveryKeyThatTheCodeDeclaresHasAText) {
  bakeFrom(support::sourcePath("assets"));
  const auto texts = textsOf("en");

  std::ifstream header(support::sourcePath("src/framework/core/TextKeys.h"));
  int declared = 0;
  // Splits the header at its quotes: `x = "pot";` puts `x = ` in between and `pot` in key.
  // Anything quoted in the header therefore counts as a key.
  for (std::string between, key; std::getline(header, between, '"') && std::getline(header, key, '"');) {
    EXPECT_TRUE(texts.contains(key)) << key;
    ++declared;
  }
  // Without this floor, a header that could not be opened would pass with no key checked.
  EXPECT_GE(declared, 375);
}

}  // namespace

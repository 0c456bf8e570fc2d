/*
 * Checks the lists of the chat: ready phrases, emoticons and the log of what was said. Data
 * sources fill grid views on the stage, and a delegate notes the cell and path of every tap, which
 * the tests turn back into a phrase or a picture name. Phrase files are written by the tests
 * themselves, whole or cut short, so that loading can be tried on damaged input. The last test
 * joins the parts: what is tapped in two grids is added to the log shown in a third.
 */
#include "engine/files/AtomicFile.h"
#include "engine/render/FrameCache.h"
#include "framework/core/ZrBuffer.h"
#include "framework/ui/Factories.h"
#include "screens/GameArtFixture.h"
#include "screens/chat/ChatCells.h"
#include "screens/chat/ChatEmotionDatasource.h"
#include "screens/chat/ChatLog.h"
#include "screens/chat/ChatTextDatasource.h"

namespace kavo {
namespace {

using tarvo::Direction;
using tarvo::GridView;
using tarvo::IndexPath;
using Z = tarvo::ZrBuffer;

/// Rows of one length, and a note of each cell tapped.
class Taps : public tarvo::GridViewDelegate {
 public:
  explicit Taps(float rowLength) : rowLength_(rowLength) {}

  // The length is measured along the direction of scrolling, so in a sideways list it is the
  // distance from one column on screen to the next.
  float heighOfRow(GridView*, int) override { return rowLength_; }
  void touchedItemAt(GridView*, engine::Node* cell, IndexPath path) override {
    tapped.emplace_back(cell, path);
  }

  std::vector<std::pair<engine::Node*, IndexPath>> tapped;

 private:
  float rowLength_;
};

class ChatWidgetsTest : public GameArtFixture {
 protected:
  /// A sideways list like the chat's, its rows of three running from the left.
  Shared<GridView> addGrid(tarvo::GridViewDataSource& source, tarvo::GridViewDelegate& delegate, Size size,
                           Vec2 position, Direction direction = Direction::Horizontal) {
    auto grid = GridView::create(size);
    grid->setDirector(direction);
    // A sideways list is laid out from its start and an upright one from its end.
    grid->setLayoutType(direction == Direction::Horizontal ? tarvo::GridLayoutType::FromStart
                                                           : tarvo::GridLayoutType::FromEnd);
    grid->setGridViewDataSource(&source);
    grid->setGridViewDelegate(&delegate);
    grid->setPosition(position);
    stage.add(grid);
    // Kept so that the destructor can take every grid off the stage, even when a failed assertion
    // ends a test early.
    grids.push_back(grid);
    return grid;
  }
  ~ChatWidgetsTest() override {
    for (const auto& grid : grids) grid->removeFromParent();
  }

  /// A phrase file in two languages.
  std::string phraseFile(const std::vector<std::pair<int, std::string>>& phrases, size_t cutBytes = 0) {
    // The file begins with the number of languages and their codes. Each phrase follows as its id
    // and one text per language, in the order of the codes.
    std::string bytes = Z::encodeInt(2) + Z::encodeString("en") + Z::encodeString("vi");
    for (const auto& [id, text] : phrases) {
      bytes += Z::encodeInt(id) + Z::encodeString(text) + Z::encodeString(text + " (vi)");
    }
    std::string path = stage.writableDirectory() / "phrases";
    // Cutting bytes off the end imitates a file that was not written to its end; 0 leaves it
    // whole.
    EXPECT_TRUE(engine::files::writeAtomically(path, bytes.substr(0, bytes.size() - cutBytes)));
    return path;
  }

  std::vector<Shared<GridView>> grids;
};

TEST_F(ChatWidgetsTest, PhrasesStandThreeToAColumnAndATapGivesThePhrasesId) {
  const auto phrases = ChatTextDatasource::create();
  // Seven phrases in threes fill rows of 3, 3 and 1. The last has the id 9 and not 7, to tell an
  // id from a position.
  phrases->loadData(
      phraseFile({{1, "one"}, {2, "two"}, {3, "three"}, {4, "four"}, {5, "five"}, {6, "six"}, {9, "nine"}}));
  Taps taps(tarvo::fScale(570));
  const auto grid = addGrid(*phrases, taps, {1160, 340}, kMiddle);
  stage.step();

  EXPECT_EQ(phrases->numberRowInGridView(grid.get()), 3u);
  EXPECT_EQ(phrases->getDataAt(2, 0)->id, 9);
  // Row 2 holds a single phrase, so a place beside it gives null, both from the source and from
  // the grid.
  EXPECT_FALSE(phrases->getDataAt(2, 1));
  EXPECT_FALSE(grid->itemAt(IndexPath{2, 1}));

  // The first of a row stands at the top, 110 above the second.
  const auto* first = static_cast<ChatTextCell*>(grid->itemAt(IndexPath{0, 0}));
  const auto* second = static_cast<ChatTextCell*>(grid->itemAt(IndexPath{0, 1}));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->position().y - second->position().y, 110);
  EXPECT_EQ(first->position().y, 230);
  EXPECT_EQ(first->text(), "one");
  EXPECT_EQ(first->getContentSize(), (Size{560, 92}));

  stage.tap(*grid->itemAt(IndexPath{1, 2}));
  ASSERT_EQ(taps.tapped.size(), 1u);
  // Row 1, column 2 is index 1 * 3 + 2 = 5, the sixth phrase, and the cell carries that phrase's
  // id as its tag.
  EXPECT_EQ(taps.tapped[0].first->tag(), 6);
  EXPECT_EQ(taps.tapped[0].second, (IndexPath{1, 2}));
}

TEST_F(ChatWidgetsTest, PhrasesFollowTheLanguageAndAreEmptyInOneTheFileLacks) {
  const auto phrases = ChatTextDatasource::create();
  phrases->loadData(phraseFile({{4, "Hi"}}));
  // The file is loaded once, so the text must be looked up in the current language at each
  // request. For a language that the file lacks the phrase is still there, with an empty text.
  const std::pair<std::string, std::string> cases[] = {{"en", "Hi"}, {"vi", "Hi (vi)"}, {"fr", ""}};
  for (const auto& [language, text] : cases) {
    useLanguage(language);
    EXPECT_EQ(phrases->getDataAt(0, 0)->text, text) << language;
  }
}

TEST_F(ChatWidgetsTest, AFileCutShortKeepsTheWholePhrasesOnly) {
  const auto phrases = ChatTextDatasource::create();
  // The two missing bytes belong to the last text, "two (vi)". The whole second phrase has to go,
  // although its id and its English text are intact.
  phrases->loadData(phraseFile({{1, "one"}, {2, "two"}}, 2));
  EXPECT_THAT(phrases->getIds(), ElementsAre(1));

  // Nothing; a count of languages and no more; a count far beyond the file.
  for (const std::string& bytes :
       {std::string(), Z::encodeInt(3), Z::encodeInt(1 << 30) + Z::encodeString("en")}) {
    ASSERT_TRUE(engine::files::writeAtomically(stage.writableDirectory() / "phrases", bytes));
    // Loads into the object that still holds phrase 1, so empty ids also show that a failed load
    // leaves nothing of the old content. The huge count must be met by the end of the data, not
    // taken at its word.
    phrases->loadData(stage.writableDirectory() / "phrases");
    EXPECT_THAT(phrases->getIds(), testing::IsEmpty());
  }
}

TEST_F(ChatWidgetsTest, TheShippedPhrasesAndEmoticonsLoad) {
  const auto phrases = ChatTextDatasource::create();
  phrases->loadData();
  ASSERT_EQ(phrases->getIds().size(), 15u);
  EXPECT_EQ(phrases->getDataAt(0, 0)->text, "Hello!");
  useLanguage("vi");
  EXPECT_EQ(phrases->getDataAt(0, 0)->text, "Xin chào!");

  const auto emoticons = ChatEmotionDatasource::create();
  emoticons->loadData();
  EXPECT_EQ(emoticons->getNames().size(), 12u);
  for (const std::string& name : emoticons->getNames()) {
    // The background picture of the emoticons is not one of them and must not be offered as a
    // choice.
    EXPECT_NE(name, "game_chat_bg_emo.png");
    EXPECT_TRUE(engine::frames::find(name)) << name;
  }
}

TEST_F(ChatWidgetsTest, EmoticonsShowTheirPictureAndATapGivesItsName) {
  const auto emoticons = ChatEmotionDatasource::create();
  emoticons->loadData();
  Taps taps(tarvo::fScale(120));
  const auto grid = addGrid(*emoticons, taps, {480, 360}, kMiddle);
  stage.step();

  EXPECT_EQ(emoticons->numberRowInGridView(grid.get()), 4u);
  // Twelve emoticons in threes make four rows, and row 3, column 2 is index 3 * 3 + 2 = 11, the
  // last one. That is why the tap below must give the last name.
  const auto* cell = static_cast<ChatEmotionCell*>(grid->itemAt(IndexPath{3, 2}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->position().y, 18);
  EXPECT_EQ(cell->emoticon()->spriteFrame(), engine::frames::find(emoticons->getDataAt(3, 2)).get());

  stage.tap(*cell);
  ASSERT_EQ(taps.tapped.size(), 1u);
  EXPECT_EQ(emoticons->getDataAt(taps.tapped[0].second.row, taps.tapped[0].second.column),
            emoticons->getNames().back());
}

TEST_F(ChatWidgetsTest, TheLogNamesASenderOnceForEachTurnAndGivesEachAColour) {
  const auto emoticons = ChatEmotionDatasource::create();
  emoticons->loadData();
  const auto log = ChatLog::create();
  const Size width{600, 300};
  // An speaks twice running, so the second row goes without a name. After Binh's turn An is named
  // again, although the log knows that sender already.
  log->addLog(ChatType::Text, "An", "Hello!", width);
  log->addLog(ChatType::Text, "An", "Good luck!", width);
  log->addLog(ChatType::Emoticon, "Binh", "emo_smile.png", width);
  log->addLog(ChatType::Text, "An", "Thanks!", width);
  log->addLog(ChatType::Text, "Chi", "Hi all", width);

  std::vector<bool> named;
  for (const LogChatInfo& row : log->getRows()) named.push_back(row.showName);
  EXPECT_THAT(named, ElementsAre(true, false, true, true, true));
  EXPECT_EQ(log->colorOf("An"), (engine::Color{0, 255, 255}));
  EXPECT_EQ(log->colorOf("Binh"), (engine::Color{255, 255, 0}));

  const auto& rows = log->getRows();
  EXPECT_GT(rows[0].size.height, rows[1].size.height);  // the name takes a line
  EXPECT_EQ(rows[0].size.width, 600);
  // Both texts take one line, so the two heights differ by nothing but the line for the name.
  const float nameLine = rows[0].size.height - rows[1].size.height;
  // The 10 is the space above and below the content, 5 on each side, as the positions checked
  // further down show.
  EXPECT_FLOAT_EQ(rows[2].size.height, nameLine + 68 + 10);  // the emoticon is 68 high

  // The log is its own delegate, since the length of a row depends on what was said in it.
  const auto grid = addGrid(*log, *log, width, kMiddle, Direction::Vertical);
  stage.step();
  const auto* emoticonRow = static_cast<ChatLogCell*>(grid->itemAt(IndexPath{2, 0}));
  const auto* continued = static_cast<ChatLogCell*>(grid->itemAt(IndexPath{1, 0}));
  ASSERT_TRUE(emoticonRow && continued);
  EXPECT_TRUE(emoticonRow->emoticon()->isVisible());
  EXPECT_FALSE(emoticonRow->textLabel()->isVisible());
  EXPECT_EQ(emoticonRow->nameLabel()->string(), "Binh:");
  EXPECT_EQ(emoticonRow->nameLabel()->textColor(), (engine::Color{255, 255, 0}));
  EXPECT_FALSE(continued->nameLabel()->isVisible());
  EXPECT_EQ(continued->textLabel()->position().y, rows[1].size.height - 5);
  // Heights count from the bottom of the row, so the content hangs 5 below the top, and one name
  // line lower where the sender is named.
  EXPECT_EQ(emoticonRow->emoticon()->position().y, rows[2].size.height - 5 - nameLine);
}

TEST_F(ChatWidgetsTest, AChatPanelInBothLanguages) {
  tarvo::addSprite(&stage.scene(), "home_bg.jpg", kMiddle);
  const auto phrases = ChatTextDatasource::create();
  const auto emoticons = ChatEmotionDatasource::create();
  const auto log = ChatLog::create();
  phrases->loadData();
  emoticons->loadData();
  Taps phraseTaps(570), emoticonTaps(120);
  const auto phraseGrid = addGrid(*phrases, phraseTaps, {1160, 340}, {640, 560});
  const auto emoticonGrid = addGrid(*emoticons, emoticonTaps, {480, 360}, {280, 200});
  const auto logGrid = addGrid(*log, *log, {640, 340}, {900, 200}, Direction::Vertical);
  stage.step();

  for (const char* language : {"en", "vi"}) {
    useLanguage(language);
    // The cells on screen were made in the language before, so the grid has to build them anew
    // before one is tapped.
    phraseGrid->reloadData();
    stage.step();
    // What a player taps goes into the log.
    stage.tap(*phraseGrid->itemAt(IndexPath{0, 1}));
    stage.tap(*emoticonGrid->itemAt(IndexPath{1, 0}));
    // The taps of both rounds stay in the list, so the newest is at its back. The cell is used
    // before the next reload can replace it.
    const auto [phraseCell, phrasePath] = phraseTaps.tapped.back();
    const auto [emoticonCell, emoticonPath] = emoticonTaps.tapped.back();
    const std::string text = phrases->getDataAt(phrasePath.row, phrasePath.column)->text;
    log->addLog(ChatType::Text, "An", text, {640, 340});
    log->addLog(ChatType::Emoticon, "An", emoticons->getDataAt(emoticonPath.row, emoticonPath.column),
                {640, 340});
    // Row 4, column 0 is index 12, the thirteenth of the fifteen shipped phrases.
    log->addLog(ChatType::Text, "Binh", phrases->getDataAt(4, 0)->text, {640, 340});
    // The grid is reloaded to take in the three new rows. The log is not emptied between the
    // languages, so the second picture is taken with six.
    logGrid->reloadData();
    stage.step();
    EXPECT_EQ(static_cast<ChatTextCell*>(phraseCell)->text(), text);
    shoot(std::string("chat-") + language);
  }
}

}  // namespace
}  // namespace kavo

/*
 * Reads the phrases of all languages from one file and serves them to a grid. ids_ keeps the
 * file's order and decides which phrase stands where, while texts_ is only searched by language
 * and id. The language is looked up on each request, so a change of language needs no new load,
 * only fresh cells.
 */
#include "screens/chat/ChatTextDatasource.h"

#include "framework/core/Language.h"
#include "framework/core/Scale.h"
#include "framework/core/ZrBuffer.h"
#include "screens/chat/ChatCells.h"

namespace kavo {
namespace {

constexpr float kPitch = 110;               // layout units between the phrases of a row
constexpr float kEdge = 10;                 // layout units from the list's edge to the last of a row
constexpr engine::Size kCellSize{560, 92};  // layout units

}  // namespace

void ChatTextDatasource::loadData(const std::string& file) {
  ids_.clear();
  texts_.clear();
  tarvo::ZrBuffer buffer;
  buffer.setBufferFile(file);
  if (buffer.isEndOfBuffer()) return;

  // A damaged count runs into the end of the file rather than into memory.
  const int count = buffer.readInt();
  std::vector<std::string> languages;
  for (int i = 0; i < count && !buffer.hasOverrun(); ++i) languages.push_back(buffer.readString());
  if (buffer.hasOverrun()) return;
  // With two languages, a record is an id and two strings. It is stored only once read whole, so
  // an overrun keeps the phrases before it. An id that comes twice takes two places, both with the
  // later text.
  while (!buffer.isEndOfBuffer()) {
    const int id = buffer.readInt();
    std::vector<std::string> phrase;
    for (size_t i = 0; i < languages.size(); ++i) phrase.push_back(buffer.readString());
    if (buffer.hasOverrun()) return;
    ids_.push_back(id);
    for (size_t i = 0; i < languages.size(); ++i) texts_[languages[i]][id] = std::move(phrase[i]);
  }
}

std::optional<ChatTextDatasource::Phrase> ChatTextDatasource::getDataAt(int row, int column) const {
  // Row 1, column 2 is index 1 * 3 + 2 = 5, the sixth phrase; with only five loaded there is
  // nothing.
  const auto index = chatGrid::indexAt({row, column}, ids_.size());
  if (!index) return std::nullopt;
  Phrase phrase{.id = ids_[*index]};
  if (const auto language = texts_.find(tarvo::Language::getInstance()->getLanguage());
      language != texts_.end()) {
    if (const auto text = language->second.find(phrase.id); text != language->second.end()) {
      phrase.text = text->second;
    }
  }
  return phrase;
}

unsigned ChatTextDatasource::numberRowInGridView(tarvo::GridView* /*view*/) {
  return chatGrid::rowsFor(ids_.size());
}

float ChatTextDatasource::positionOfItemInRow(tarvo::GridView* /*view*/, tarvo::IndexPath path) {
  // Columns 0, 1 and 2 lie at 230, 120 and 10 layout units.
  return chatGrid::placeInRow(path.column, kPitch, kEdge);
}

engine::Shared<engine::Node> ChatTextDatasource::cellForPosition(tarvo::GridView* view,
                                                                 tarvo::IndexPath path) {
  const auto phrase = getDataAt(path.row, path.column);
  if (!phrase) return nullptr;
  auto cell = view->dequeueUnusedCell<ChatTextCell>(kCellName);
  if (!cell) {
    cell = engine::create<ChatTextCell>();
    cell->setContentSize(tarvo::fScales(kCellSize));
    cell->setName(std::string(kCellName));
  }
  // Set on reused cells too, which still carry the id of their former phrase.
  cell->setTag(phrase->id);
  cell->updateTextChat(phrase->text);
  return cell;
}

}  // namespace kavo

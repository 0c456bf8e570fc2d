/*
 * Stores the messages as rows already measured and serves them to the list. addLog() settles a
 * row's size, its name's visibility and its sender's colour, so that heighOfRow() and
 * cellForPosition() only look things up.
 */
#include "screens/chat/ChatLog.h"

#include <array>

#include "screens/chat/ChatCells.h"

namespace kavo {
namespace {

/// The senders' colours, in the order in which they first speak. A table has two players; should more
/// speak, the colours come round again.
constexpr std::array kPalette{engine::Color{0, 255, 255, 255}, engine::Color{255, 255, 0, 255}};

}  // namespace

void ChatLog::addLog(ChatType type, const std::string& sender, const std::string& text,
                     engine::Size maxSize) {
  LogChatInfo row{.type = type, .sender = sender, .text = text};
  // Must come before the row is appended, as it compares with the last one. The size below depends
  // on it too: a hidden name is measured as empty.
  row.showName = rows_.empty() || rows_.back().sender != sender;
  row.size = ChatLogCell::sizeOfLog(type, row.showName ? sender : std::string(), text, maxSize);
  // The number of senders known so far picks the colour: the first gets index 0, the second 1, the
  // third 2 % 2 = 0.
  if (!colors_.contains(sender)) colors_.emplace(sender, kPalette[colors_.size() % kPalette.size()]);
  rows_.push_back(std::move(row));
}

engine::Color ChatLog::colorOf(const std::string& sender) const {
  const auto found = colors_.find(sender);
  return found == colors_.end() ? engine::color::kWhite : found->second;
}

engine::Shared<engine::Node> ChatLog::cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) {
  if (path.row < 0 || path.row >= static_cast<int>(rows_.size())) return nullptr;
  auto cell = view->dequeueUnusedCell<ChatLogCell>(kCellName);
  if (!cell) {
    cell = engine::create<ChatLogCell>();
    cell->setName(std::string(kCellName));
  }
  const LogChatInfo& row = rows_[path.row];
  cell->updateData(row, colorOf(row.sender));
  return cell;
}

float ChatLog::heighOfRow(tarvo::GridView* /*view*/, int row) {
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[row].size.height : 0;
}

}  // namespace kavo

// The chat log: one row a message, each sender's name in a colour of its own.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "framework/ui/scroll/GridView.h"
#include "screens/chat/LogChatInfo.h"

namespace kavo {

/// The list's data source and delegate.
class ChatLog : public engine::RefCounted, public tarvo::GridViewDataSource, public tarvo::GridViewDelegate {
 public:
  static constexpr std::string_view kCellName = "logChat";

  static engine::Shared<ChatLog> create() { return engine::make<ChatLog>(); }

  /// Adds a row for a list `maxSize` wide. The sender's name shows unless the row above is theirs too.
  void addLog(ChatType type, const std::string& sender, const std::string& text, engine::Size maxSize);
  const std::vector<LogChatInfo>& getRows() const { return rows_; }
  /// The colour of the sender's name; white for a stranger.
  engine::Color colorOf(const std::string& sender) const;

  unsigned numberRowInGridView(tarvo::GridView* /*view*/) override {
    return static_cast<unsigned>(rows_.size());
  }
  engine::Shared<engine::Node> cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) override;
  float heighOfRow(tarvo::GridView* view, int row) override;

 private:
  std::vector<LogChatInfo> rows_;
  std::map<std::string, engine::Color, std::less<>> colors_;
};

}  // namespace kavo

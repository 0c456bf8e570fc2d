// The quick-chat phrases in the player's language, three to a column of a sideways list.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/scroll/GridView.h"
#include "screens/chat/ChatGrid.h"

namespace kavo {

class ChatTextDatasource : public engine::RefCounted, public tarvo::GridViewDataSource {
 public:
  static constexpr char kFile[] = "chat";
  static constexpr std::string_view kCellName = "textChat";
  static constexpr int kPerRow = chatGrid::kPerRow;

  struct Phrase {
    int id = 0;
    std::string text;  // empty when the current language has none
  };

  static engine::Shared<ChatTextDatasource> create() { return engine::make<ChatTextDatasource>(); }

  /// Replaces the phrases with the file's: the count and codes of its languages, then each phrase's id and
  /// its text in each of them. An empty or missing file leaves none; a phrase cut short is dropped.
  void loadData(const std::string& file = kFile);
  const std::vector<int>& getIds() const { return ids_; }
  /// In the current language. Nothing past the last phrase.
  std::optional<Phrase> getDataAt(int row, int column) const;

  unsigned numberRowInGridView(tarvo::GridView* view) override;
  unsigned numberColInGridView(tarvo::GridView* /*view*/, int /*row*/) override { return kPerRow; }
  /// The first of a row lies furthest from the list's edge.
  float positionOfItemInRow(tarvo::GridView* view, tarvo::IndexPath path) override;
  /// The cell's tag is the phrase's id.
  engine::Shared<engine::Node> cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) override;

 private:
  std::vector<int> ids_;
  /// By language code, then by id.
  std::map<std::string, std::map<int, std::string>, std::less<>> texts_;
};

}  // namespace kavo

// The emoticons of the chat, three to a column of a sideways list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/scroll/GridView.h"
#include "screens/chat/ChatGrid.h"

namespace kavo {

class ChatEmotionDatasource : public engine::RefCounted, public tarvo::GridViewDataSource {
 public:
  static constexpr char kSheet[] = "emoticon_smileface_thumnail.plist";
  static constexpr std::string_view kCellName = "emationChat";
  static constexpr int kPerRow = chatGrid::kPerRow;

  static engine::Shared<ChatEmotionDatasource> create() { return engine::make<ChatEmotionDatasource>(); }

  /// Loads the sheet's pictures and lists all of them but the cells' background, by name.
  void loadData(const std::string& sheet = kSheet);
  const std::vector<std::string>& getNames() const { return names_; }
  /// The frame name; empty past the last emoticon.
  std::string getDataAt(int row, int column) const;

  unsigned numberRowInGridView(tarvo::GridView* view) override;
  unsigned numberColInGridView(tarvo::GridView* /*view*/, int /*row*/) override { return kPerRow; }
  float positionOfItemInRow(tarvo::GridView* view, tarvo::IndexPath path) override;
  engine::Shared<engine::Node> cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) override;

 private:
  std::vector<std::string> names_;
};

}  // namespace kavo

#include "screens/chat/ChatEmotionDatasource.h"

#include "engine/files/PropertyList.h"
#include "engine/render/FrameCache.h"
#include "framework/core/Scale.h"
#include "screens/chat/ChatCells.h"

namespace kavo {
namespace {

constexpr char kBackground[] = "game_chat_bg_emo.png";
constexpr float kPitch = 120;              // layout units between the emoticons of a row
constexpr float kEdge = 18;                // layout units from the list's edge to the last of a row
constexpr engine::Size kCellSize{84, 84};  // layout units

}  // namespace

void ChatEmotionDatasource::loadData(const std::string& sheet) {
  names_.clear();
  const engine::ValueMap atlas = engine::plist::read(sheet);
  const engine::Value& frames = engine::valueFor(atlas, "frames");
  if (frames.isMap()) {
    // The names come sorted, so the order does not depend on how the sheet was packed.
    for (const auto& [name, frame] : frames.asMap()) {
      if (name != kBackground) names_.push_back(name);
    }
  }
  engine::frames::loadAtlas(sheet);
}

std::string ChatEmotionDatasource::getDataAt(int row, int column) const {
  const auto index = chatGrid::indexAt({row, column}, names_.size());
  return index ? names_[*index] : std::string();
}

unsigned ChatEmotionDatasource::numberRowInGridView(tarvo::GridView* /*view*/) {
  return chatGrid::rowsFor(names_.size());
}

float ChatEmotionDatasource::positionOfItemInRow(tarvo::GridView* /*view*/, tarvo::IndexPath path) {
  return chatGrid::placeInRow(path.column, kPitch, kEdge);
}

engine::Shared<engine::Node> ChatEmotionDatasource::cellForPosition(tarvo::GridView* view,
                                                                    tarvo::IndexPath path) {
  const std::string name = getDataAt(path.row, path.column);
  if (name.empty()) return nullptr;
  auto cell = view->dequeueUnusedCell<ChatEmotionCell>(kCellName);
  if (!cell) {
    cell = engine::create<ChatEmotionCell>();
    cell->setContentSize(tarvo::fScales(kCellSize));
    cell->setName(std::string(kCellName));
  }
  cell->updateTextChat(name);
  return cell;
}

}  // namespace kavo

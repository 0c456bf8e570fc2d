// A list of numbered rows of one height, which records what it is asked and told.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/Factories.h"
#include "framework/ui/scroll/GridView.h"

namespace support {

class NumberedList : public tarvo::GridViewDataSource, public tarvo::GridViewDelegate {
 public:
  NumberedList(unsigned rowCount, engine::Size size) : rows(rowCount), cellSize(size) {}

  /// Becomes the list's data source and delegate, and sets the way it runs as the game's lists do.
  void feed(tarvo::GridView& list, tarvo::Direction direction) {
    horizontal_ = direction == tarvo::Direction::Horizontal;
    list.setDirector(direction);
    list.setLayoutType(horizontal_ ? tarvo::GridLayoutType::FromStart : tarvo::GridLayoutType::FromEnd);
    list.setGridViewDataSource(this);
    list.setGridViewDelegate(this);
  }

  unsigned numberRowInGridView(tarvo::GridView*) override { return rows; }
  float heighOfRow(tarvo::GridView*, int) override { return horizontal_ ? cellSize.width : cellSize.height; }

  /// A cell is a label that shows its row, and has it for its tag.
  engine::Shared<engine::Node> cellForPosition(tarvo::GridView* list, tarvo::IndexPath path) override {
    auto cell = list->dequeueUnusedCell<tarvo::LocalizationLabel>();
    if (!cell) {
      cell = tarvo::addLabel(nullptr, "", {}, {.dimensions = cellSize});
      ++cellsMade;
    }
    cell->setString(std::to_string(path.row));
    cell->setTag(path.row);
    return cell;
  }

  void shouldTouchItemAt(tarvo::GridView*, engine::Node* cell, tarvo::IndexPath) override {
    note("press", cell);
  }
  void touchedItemAt(tarvo::GridView*, engine::Node* cell, tarvo::IndexPath) override { note("tap", cell); }
  void cancelTouchedItemAt(tarvo::GridView*, engine::Node* cell, tarvo::IndexPath) override {
    note("cancel", cell);
  }
  void onRefreshData(tarvo::GridView*) override { reports.emplace_back("refresh"); }
  void onLoadmoreData(tarvo::GridView*) override { reports.emplace_back("more"); }

  unsigned rows;
  engine::Size cellSize;
  int cellsMade = 0;
  std::vector<std::string> reports;

 private:
  void note(const std::string& what, const engine::Node* cell) {
    reports.push_back(what + " " + std::to_string(cell->tag()));
  }

  bool horizontal_ = false;
};

}  // namespace support

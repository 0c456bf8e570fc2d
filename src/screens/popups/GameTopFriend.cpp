/*
 * Shows friend cells side by side in a horizontal grid and acts as that grid's data source and
 * delegate. init starts with empty records; applyData swaps them for the given ones and reloads
 * the grid. The grid then asks back for the number of rows, their size and their cells, and a cell
 * no longer in use is taken before a new one is created.
 */
#include "screens/popups/GameTopFriend.h"

#include "framework/ui/Factories.h"
#include "screens/popups/FriendInviteCell.h"

namespace kavo {
namespace {

// Layout units.
constexpr float kGridHeight = 161;
/// Three places wait for the first friends.
constexpr int kPlaceholders = 3;

}  // namespace

bool GameTopFriend::init() {
  if (!Node::init()) return false;
  const engine::Size size = tarvo::fScales(kWidth, kHeight);
  setContentSize(size);
  setAnchor(engine::anchor::kCenter);
  tarvo::addScale9Sprite(this, "bg_friend.png", size.center(), size);
  // Empty maps give the grid rows to draw before applyData. Three cells of 161 units take 483 of
  // the strip's 490.
  for (int i = 0; i < kPlaceholders; ++i) friends_.push_back(tarvo::ZrObject::map());
  grid_ = tarvo::GridView::create(tarvo::fScales(kWidth, kGridHeight));
  if (!grid_) return false;
  grid_->setPosition(size.center());
  grid_->setLayoutType(tarvo::GridLayoutType::FromStart);
  grid_->setDirector(tarvo::Direction::Horizontal);
  grid_->setGridViewDelegate(this);
  grid_->setGridViewDataSource(this);
  grid_->setClippingToBounds(false);
  grid_->enable(false);
  addChild(grid_);
  return true;
}

void GameTopFriend::applyData(const tarvo::ZrObject* list) {
  friends_.clear();
  if (list && list->isVector()) {
    for (const auto& entry : list->elements()) {
      // Entries that are null or not maps are skipped, so there can be fewer rows than the list
      // has entries.
      if (entry && entry->isMap()) friends_.push_back(entry);
    }
  }
  grid_->reloadData();
}

unsigned GameTopFriend::numberRowInGridView(tarvo::GridView* /*view*/) {
  return static_cast<unsigned>(friends_.size());
}

engine::Shared<engine::Node> GameTopFriend::cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) {
  engine::Shared<FriendInviteCell> cell = view->dequeueUnusedCell<FriendInviteCell>();
  if (!cell) cell = FriendInviteCell::create();
  const auto row = static_cast<size_t>(path.row);
  // A row past the end gets its cell back unfilled.
  if (!cell || row >= friends_.size()) return cell;
  cell->applyData(friends_[row], true);
  // The separator parts a card from the next; the last has none.
  cell->hideLine(row + 1 < friends_.size());
  return cell;
}

float GameTopFriend::heighOfRow(tarvo::GridView* /*view*/, int /*row*/) {
  return tarvo::fScale(FriendInviteCell::kSize);
}

}  // namespace kavo

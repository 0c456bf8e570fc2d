#include "screens/map/MapScreen.h"

#include <algorithm>

#include "engine/scene/View.h"
#include "framework/core/Format.h"
#include "framework/ui/Factories.h"
#include "screens/map/MapItem.h"
#include "screens/popups/GameResultPopup.h"
#include "services/manager/GameManager.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/Seasion.h"

// The map's list of season pages, and the ball that rolls on them.

namespace kavo {
namespace {

using tarvo::fScale;

// Layout units.
constexpr float kPageLength = 1454;
constexpr float kEndLength = 15;

}  // namespace

float MapScreen::firstPageLength() const {
  // The first page fills the screen, and the next one starts past its right edge with all of its caption,
  // so that nothing of it peeks in under the buttons.
  return std::max(fScale(MapItem::kFirstPageLength),
                  engine::visibleSize().width + MapItem::captionOverhang());
}

void MapScreen::fitPagesToScreen() {
  // On a screen wider than all the pages, they rest in its middle.
  const int seasons = ManagerSeasion::getInstance()->getCountSeasion();
  const float length =
      firstPageLength() + fScale(kEndLength + kPageLength * static_cast<float>(std::max(seasons - 1, 0)));
  grid_->setFloatPoint({length < grid_->getViewSize().width ? 0.5f : 0, 1});
}

void MapScreen::moveToSeasion(int season) {
  // The first page is longer than the screen only to keep the next caption out of sight, which it does with
  // its start against the screen's left edge: there it opens, as the list comes to rest there after a drag.
  const tarvo::GridViewPosition place = season == 1 ? tarvo::GridViewPosition::Bottom  // the left edge
                                                    : tarvo::GridViewPosition::Middle;
  grid_->moveItem(season - 1, place, false);
}

MapItem* MapScreen::pageOfSeason(int season) const {
  return dynamic_cast<MapItem*>(grid_->itemAt(tarvo::IndexPath{season - 1, 0}));
}

// The ball

void MapScreen::onMoveEnd() {
  const int level = manager().getCurrentLevel();
  const int season = ManagerSeasion::getNumberSeasionByLevel(level);
  const Seasion* record = ManagerSeasion::getInstance()->getSeasionByKey(season);
  if (record && record->isUnlock()) {
    if (MapItem* page = pageOfSeason(season)) page->visibleAvatarItem(level, true);
  } else {
    showToast(tarvo::formatText("Seasion %d not unlock", season));
  }
}

void MapScreen::moveNextLevel() {
  const int level = manager().getCurrentLevel();
  if (MapItem* page = pageOfSeason(ManagerSeasion::getNumberSeasionByLevel(level)))
    page->move(level - 1, level);
}

// The pages

unsigned MapScreen::numberRowInGridView(tarvo::GridView* /*view*/) {
  return static_cast<unsigned>(ManagerSeasion::getInstance()->getCountSeasion()) + 1;
}

float MapScreen::heighOfRow(tarvo::GridView* /*view*/, int row) {
  if (row == ManagerSeasion::getInstance()->getCountSeasion()) return fScale(kEndLength);
  return row == 0 ? firstPageLength() : fScale(kPageLength);
}

engine::Shared<engine::Node> MapScreen::cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) {
  const engine::Size screen = engine::visibleSize();
  const int row = path.row;
  if (row >= ManagerSeasion::getInstance()->getCountSeasion()) {
    auto end = view->dequeueUnusedCell(kEndCellName);
    if (!end) {
      end = engine::Node::create();
      end->setName(kEndCellName);
      end->setAnchor(engine::anchor::kCenter);
      end->setIgnoresAnchor(true);
      end->setContentSize({fScale(kEndLength), screen.height});
      tarvo::addSprite(end, "sesson_cm.png", {-fScale(40), screen.height / 2}, engine::anchor::kLeft);
    }
    return end;
  }

  const int season = row + 1;
  auto page = view->dequeueUnusedCell<MapItem>(MapItem::kCellName);
  if (!page) {
    page = MapItem::create({fScale(kPageLength), screen.height}, season);
    if (!page) return nullptr;
    page->setName(MapItem::kCellName);
  }
  page->hideTextSeasion(row != 0);
  // The first page shows the part of it that the screen holds, from its start.
  if (row == 0) page->centreTable(std::min(firstPageLength(), screen.width));
  page->setRotationTable(row % 2 == 1 ? 0.5f : -1);
  page->onMoveEnd([this] { onMoveEnd(); });
  page->applyData(season);

  // After a win the player's avatar waits for the ball to bring it to the new level.
  GameResultPopup* result = manager().getResultPopup();
  const int current = manager().getCurrentLevel();
  if (result && result->isWin() && ManagerSeasion::getNumberSeasionByLevel(current) == season) {
    if (move_) page->visibleAvatarItem(current, false);
    result->setWin(false);
  }
  return page;
}

}  // namespace kavo

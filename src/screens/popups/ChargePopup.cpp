/*
 * Builds a framed shop whose row of cards is laid out by a grid that asks the popup itself for the
 * number of cards, their width and their contents. A change of kind or of pack list ends in
 * reloaData, which makes the grid ask again and then places it. Gold cards are drawn from
 * packages_; the other kinds have three fixed places and no pack. init must have succeeded before
 * the kind, the title or the list is set, since those reach title_, grid_ and frame_ unchecked.
 */
#include "screens/popups/ChargePopup.h"

#include "framework/core/Keys.h"
#include "framework/core/TextKeys.h"
#include "screens/popups/PopupKit.h"
#include "services/manager/GameManager.h"

namespace kavo {
namespace {

using tarvo::fScale;
namespace text = tarvo::textKey;

// Layout units.
constexpr float kCloseInset = 10;
constexpr float kTitleDrop = 58;
constexpr float kTitleWidth = 560;  // clear of the close button
constexpr float kStripDrop = 105;

}  // namespace

bool ChargePopup::init() {
  manager().loadPlist("charge_image.plist");
  kit::addDimmer(this);
  frame_ = kit::addFramedContent(this, "popup_bg.png", tarvo::fScales(kWidth, kHeight));
  if (!frame_) return false;
  const float w = frame_->getContentSize().width;
  const float h = frame_->getContentSize().height;
  closeButton_ =
      kit::addCloseButton(this, frame_, {w - fScale(kCloseInset), h - fScale(kCloseInset)}, [this] {
        // The callback is copied before it runs, so it stays alive even if it replaces onClose_.
        if (const auto close = onClose_) close();
      });
  const tarvo::LabelStyle titleStyle{
      .size = fScale(36), .color = kit::kTitleYellow, .stringCase = tarvo::StringCase::Upper};
  title_ = tarvo::addLabel(frame_, "", {w / 2, h - fScale(kTitleDrop)}, titleStyle);
  if (!closeButton_ || !title_) return false;
  kit::keepFitting(title_.get(), titleStyle, {fScale(kTitleWidth), 0});

  grid_ = tarvo::GridView::create(tarvo::fScales(kStripWidth, ChargeCell::kHeight));
  if (!grid_) return false;
  grid_->setAnchor(engine::anchor::kTop);
  grid_->setPosition({w / 2, h - fScale(kStripDrop)});
  grid_->setLayoutType(tarvo::GridLayoutType::FromStart);
  grid_->setDirector(tarvo::Direction::Horizontal);
  grid_->setGridViewDelegate(this);
  grid_->setGridViewDataSource(this);
  frame_->addChild(grid_);
  reloaData();
  return true;
}

// kind_ is set before the reload because both the card count and the cards' contents are read from
// it.
void ChargePopup::setTypeChange(TypeCharge kind) {
  kind_ = kind;
  setTitle(static_cast<int>(kind));
  reloaData();
}

void ChargePopup::setTitle(int kind) {
  switch (kind) {
    case static_cast<int>(TypeCharge::Cash):
      return setTitle(std::string(text::kTextGetMoreCash));
    case static_cast<int>(TypeCharge::Lives):
      return setTitle(std::string(text::kTextGetMoreLife));
    case static_cast<int>(TypeCharge::Turns):
      return setTitle(std::string(text::kTextGetMoreTurn));
    default:
      return;
  }
}

void ChargePopup::setTitle(const std::string& key) { title_->setKeyText(key); }

void ChargePopup::setListPayment(const tarvo::ZrObject* list) {
  if (!list) return;
  // Cleared before the list's type is looked at, so a value that is not a vector leaves the gold
  // shop with no cards.
  packages_.clear();
  if (list->isVector()) {
    for (const auto& entry : list->elements()) {
      // What is not a pack's record is no pack.
      if (!entry || !entry->isMap()) continue;
      if (auto pack = ChargeObject::create(entry->getStringByKey("package"), entry->getStringByKey("money"),
                                           entry->getStringByKey(tarvo::key::kGold), 0)) {
        packages_.push_back(std::move(pack));
      }
    }
  }
  reloaData();
}

void ChargePopup::reloaData() {
  grid_->reloadData();
  const float strip = static_cast<float>(numberRowInGridView(grid_.get())) * fScale(ChargeCell::kWidth);
  const float w = frame_->getContentSize().width;
  const float h = frame_->getContentSize().height;
  // In layout units, three cards take 3 * 233 = 699 of the 755, so the grid shifts right by 755/2
  // - 699/2 = 28 and stays unclipped. Four take 932, so the grid stays centred and cuts them off
  // at its edges.
  if (strip > fScale(kStripWidth)) {
    grid_->setClippingToBounds(true);
    grid_->setPosition({w / 2, h - fScale(kStripDrop)});
  } else {
    // The grid's left edge moves so that the few cards it holds sit in the middle of the frame.
    grid_->setClippingToBounds(false);
    grid_->setPosition({w / 2 + fScale(kStripWidth) / 2 - strip / 2, h - fScale(kStripDrop)});
  }
}

unsigned ChargePopup::numberRowInGridView(tarvo::GridView* /*view*/) {
  // The 3 matches the values of TypePayment, to which cellForPosition casts the row.
  return kind_ == TypeCharge::Cash ? static_cast<unsigned>(packages_.size()) : 3;
}

engine::Shared<engine::Node> ChargePopup::cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) {
  // A reused card may still carry another shop's kind and place, so both are set again before
  // applyData, which fills the card by them.
  engine::Shared<ChargeCell> cell = view->dequeueUnusedCell<ChargeCell>();
  if (!cell) cell = ChargeCell::create();
  if (!cell) return nullptr;
  cell->setTypeChange(static_cast<int>(kind_));
  if (kind_ == TypeCharge::Cash) {
    cell->setTypeCell(TypePayment::Buy);
    const auto row = static_cast<size_t>(path.row);
    // As size_t a negative row becomes a huge number, so this one comparison rejects rows on
    // either side of the list.
    cell->applyData(row < packages_.size() ? packages_[row] : nullptr);
  } else {
    cell->setTypeCell(static_cast<TypePayment>(path.row));
    cell->applyData(nullptr);
  }
  return cell;
}

// The grid runs horizontally, so a row's extent along it is the card's width.
float ChargePopup::heighOfRow(tarvo::GridView* /*view*/, int /*row*/) { return fScale(ChargeCell::kWidth); }

}  // namespace kavo

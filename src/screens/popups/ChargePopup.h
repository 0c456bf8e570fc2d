// The shop: gold packs sold through the store, or the three ways to hearts or to turns, as a row of cards.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/ZrObject.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "framework/ui/popups/ScalePopup.h"
#include "framework/ui/scroll/GridView.h"
#include "screens/popups/ChargeCell.h"
#include "services/manager/TypeCharge.h"

namespace kavo {

class ChargePopup : public tarvo::ScalePopup,
                    public tarvo::GridViewDelegate,
                    public tarvo::GridViewDataSource {
 public:
  using Callback = std::function<void()>;

  /// The frame and the strip of cards, in layout units.
  static constexpr float kWidth = 774;
  static constexpr float kHeight = 493;
  static constexpr float kStripWidth = 755;

  static engine::Shared<ChargePopup> create() { return engine::create<ChargePopup>(); }
  bool init() override;

  /// Shows that shop, with its title.
  void setTypeChange(TypeCharge kind);
  TypeCharge getTypeChange() const { return kind_; }
  /// The title of that shop; an unknown kind leaves it as it is.
  void setTitle(int kind);
  void setTitle(const std::string& key);
  /// The store's packs, from the service's list of {"package", "money", "gold"}. Null keeps the packs.
  void setListPayment(const tarvo::ZrObject* list);
  const std::vector<engine::Shared<ChargeObject>>& getPackages() const { return packages_; }
  /// Rebuilds the cards and centres them when they all fit.
  void reloaData();
  /// Runs when the close button closes the shop; not when a card's purchase does.
  void setOnclickClose(Callback callback) { onClose_ = std::move(callback); }

  unsigned numberRowInGridView(tarvo::GridView* view) override;
  engine::Shared<engine::Node> cellForPosition(tarvo::GridView* view, tarvo::IndexPath path) override;
  float heighOfRow(tarvo::GridView* view, int row) override;

  tarvo::GridView* getGrid() const { return grid_.get(); }
  tarvo::Button* getCloseButton() const { return closeButton_.get(); }
  tarvo::LocalizationLabel* getTitle() const { return title_.get(); }

 private:
  TypeCharge kind_ = TypeCharge::Cash;
  std::vector<engine::Shared<ChargeObject>> packages_;
  Callback onClose_;
  engine::Node* frame_ = nullptr;
  engine::Shared<tarvo::Button> closeButton_;
  engine::Shared<tarvo::LocalizationLabel> title_;
  engine::Shared<tarvo::GridView> grid_;
};

}  // namespace kavo

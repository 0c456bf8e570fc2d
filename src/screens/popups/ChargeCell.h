// A card of the shop and the gold pack that it may show: its picture, its price, what it brings and the
// button that buys it, through the store or for gold.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/controls/Button.h"
#include "framework/ui/display/LocalizationLabel.h"
#include "services/manager/TypeCharge.h"

namespace kavo {

/// A card's place in its shop. Every gold pack is 0; in the shops for hearts and for turns it is the card's
/// index.
enum class TypePayment { Buy = 0, Invite = 1, Other = 2 };

/// One gold pack of the store.
class ChargeObject : public engine::RefCounted {
 public:
  static engine::Shared<ChargeObject> create(std::string id, std::string money, std::string gold,
                                             int promotion);
  bool init() { return true; }

  /// The store's product id.
  virtual const std::string& getId() const { return id_; }
  virtual void setId(const std::string& value) { id_ = value; }
  /// The price, as the store shows it.
  virtual const std::string& getMoney() const { return money_; }
  virtual void setMoney(const std::string& value) { money_ = value; }
  /// The gold that the pack brings.
  virtual const std::string& getGold() const { return gold_; }
  virtual void setGold(const std::string& value) { gold_ = value; }
  virtual int getPromotion() const { return promotion_; }
  virtual void setPromotion(int value) { promotion_ = value; }

 private:
  std::string id_;
  std::string money_;
  std::string gold_;
  int promotion_ = 0;
};

/// One card of the shop: its picture, its price, what it brings and the button that buys it.
class ChargeCell : public engine::Node {
 public:
  /// In layout units.
  static constexpr float kWidth = 233;
  static constexpr float kHeight = 333;

  static engine::Shared<ChargeCell> create() { return engine::create<ChargeCell>(); }
  bool init() override;

  virtual TypePayment getTypeCell() const { return typeCell_; }
  virtual void setTypeCell(TypePayment value) { typeCell_ = value; }
  virtual int getTypeChange() const { return typeChange_; }
  virtual void setTypeChange(int value) { typeChange_ = value; }

  /// Fills the card for its shop and its place; a gold card shows `pack`, which it keeps.
  void applyData(engine::Shared<ChargeObject> pack);

  const std::string& getProductId() const { return productId_; }
  const ChargeObject* getPack() const { return pack_.get(); }
  engine::Sprite* getProductIcon() const { return productIcon_.get(); }
  engine::Sprite* getGoldIcon() const { return goldIcon_.get(); }
  tarvo::LocalizationLabel* getPriceLabel() const { return priceLabel_.get(); }
  tarvo::LocalizationLabel* getAmountLabel() const { return amountLabel_.get(); }
  tarvo::Button* getBuyButton() const { return buyButton_.get(); }
  tarvo::LocalizationLabel* getButtonLabel() const { return buttonLabel_.get(); }

 private:
  void buy();
  /// Asks before spending `price` gold on `what`, and then has `send` ask the service.
  void confirmGoldPurchase(int price, const std::string& what, std::function<void()> send);
  /// Puts the amount and the gold icon side by side in the middle of the card.
  void centreAmount();

  TypePayment typeCell_ = TypePayment::Buy;
  int typeChange_ = static_cast<int>(TypeCharge::Turns);
  std::string productId_;
  engine::Shared<ChargeObject> pack_;
  engine::Shared<engine::Sprite> productIcon_;
  engine::Shared<engine::Sprite> goldIcon_;
  engine::Shared<tarvo::LocalizationLabel> priceLabel_;
  engine::Shared<tarvo::LocalizationLabel> amountLabel_;
  engine::Shared<tarvo::Button> buyButton_;
  engine::Shared<tarvo::LocalizationLabel> buttonLabel_;
};

}  // namespace kavo

// The card of one account's progress: its stars and its gold.
#pragma once

#include <cstdint>

#include "engine/scene/Node.h"
#include "framework/ui/display/LocalizationLabel.h"

namespace kavo {

class ItemAccount : public engine::Node {
 public:
  static engine::Shared<ItemAccount> create() { return engine::create<ItemAccount>(); }
  bool init() override;

  void applyData(int stars, int64_t gold);
  tarvo::LocalizationLabel* getStarLabel() const { return starLabel_.get(); }
  tarvo::LocalizationLabel* getCashLabel() const { return cashLabel_.get(); }

 private:
  engine::Shared<tarvo::LocalizationLabel> starLabel_;
  engine::Shared<tarvo::LocalizationLabel> cashLabel_;
};

}  // namespace kavo

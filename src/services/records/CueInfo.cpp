#include "services/records/CueInfo.h"

#include "framework/core/Keys.h"

namespace kavo {

void CueInfo::updateData(const tarvo::ZrObject* item) {
  using namespace tarvo::key;
  // "itemId" follows "id", so it wins.
  static constexpr std::pair<const char*, int CueInfo::*> kNumbers[] = {
      {kId, &CueInfo::id_},         {kItemId, &CueInfo::id_},          {kF, &CueInfo::force_},
      {kS, &CueInfo::spin_},        {kLvF, &CueInfo::levelForce_},     {kLvG, &CueInfo::levelGuide_},
      {kLvS, &CueInfo::levelSpin_}, {"categoryId", &CueInfo::cateID_}, {"isNew", &CueInfo::isNew_},
      {"isHot", &CueInfo::isHot_},  {kStatus, &CueInfo::isStatus_},    {"discount", &CueInfo::discount_},
      {kAuto, &CueInfo::auto_},     {kLevel, &CueInfo::levelRequest_},
  };
  if (!item) return;

  for (const auto& [key, field] : kNumbers) this->*field = item->getIntByKey(key, this->*field);
  name_ = item->getStringByKey(kName, name_);
  goldNaplai_ = item->getInt64ByKey(kChargeGold, goldNaplai_);
  price_ = item->getInt64ByKey("price", price_);
  dicountPrice_ = item->getInt64ByKey("discountPrice", dicountPrice_);
  if (item->hasKey(kG)) guide_ = item->at(kG)->asFloat();
  if (item->hasKey(kImage)) image_ = item->at(kImage);
  if (item->hasKey("pin")) pin_ = item->at("pin");
}

}  // namespace kavo

// One cue of a shop catalogue: its strengths, their levels, its prices and its pictures.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/ZrObject.h"

namespace kavo {

class CueInfo : public engine::RefCounted {
 public:
  /// Applies each key that the item has and leaves the other fields.
  void updateData(const tarvo::ZrObject* item);

  int getId() const { return id_; }
  void setId(int value) { id_ = value; }
  int getCateID() const { return cateID_; }
  void setCateID(int value) { cateID_ = value; }
  const std::string& getName() const { return name_; }
  void setName(std::string value) { name_ = std::move(value); }
  int getForce() const { return force_; }
  void setForce(int value) { force_ = value; }
  float getGuide() const { return guide_; }
  void setGuide(float value) { guide_ = value; }
  int getSpin() const { return spin_; }
  void setSpin(int value) { spin_ = value; }
  int getLevelForce() const { return levelForce_; }
  void setLevelForce(int value) { levelForce_ = value; }
  int getLevelGuide() const { return levelGuide_; }
  void setLevelGuide(int value) { levelGuide_ = value; }
  int getLevelSpin() const { return levelSpin_; }
  void setLevelSpin(int value) { levelSpin_ = value; }
  int getIsNew() const { return isNew_; }
  void setIsNew(int value) { isNew_ = value; }
  int getIsHot() const { return isHot_; }
  void setIsHot(int value) { isHot_ = value; }
  int getIsStatus() const { return isStatus_; }
  void setIsStatus(int value) { isStatus_ = value; }
  int getDiscount() const { return discount_; }
  void setDiscount(int value) { discount_ = value; }
  int getAuto() const { return auto_; }
  void setAuto(int value) { auto_ = value; }
  int getLevelRequest() const { return levelRequest_; }
  void setLevelRequest(int value) { levelRequest_ = value; }
  int64_t getDicountPrice() const { return dicountPrice_; }
  void setDicountPrice(int64_t value) { dicountPrice_ = value; }
  int64_t getPrice() const { return price_; }
  void setPrice(int64_t value) { price_ = value; }
  int64_t getGoldNaplai() const { return goldNaplai_; }
  void setGoldNaplai(int64_t value) { goldNaplai_ = value; }
  tarvo::ZrObject* getImage() const { return image_.get(); }
  void setImage(engine::Shared<tarvo::ZrObject> value) { image_ = std::move(value); }
  tarvo::ZrObject* getPin() const { return pin_.get(); }
  void setPin(engine::Shared<tarvo::ZrObject> value) { pin_ = std::move(value); }
  bool isUse() const { return use_; }
  void setUse(bool value) { use_ = value; }

 private:
  int id_ = 0;
  int cateID_ = 0;
  std::string name_;
  int force_ = 0;
  float guide_ = 0;
  int spin_ = 0;
  int levelForce_ = 0;
  int levelGuide_ = 0;
  int levelSpin_ = 0;
  int isNew_ = 0;
  int isHot_ = 0;
  int isStatus_ = 0;
  int discount_ = 0;
  int auto_ = 0;
  int levelRequest_ = 0;  // the player level that the cue needs
  int64_t dicountPrice_ = 0;
  int64_t price_ = 0;
  int64_t goldNaplai_ = 0;  // what a recharge costs
  engine::Shared<tarvo::ZrObject> image_;
  engine::Shared<tarvo::ZrObject> pin_;
  bool use_ = false;
};

}  // namespace kavo

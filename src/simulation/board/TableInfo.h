// One table's physical parameters, and the cushions and pockets that follow from them.
#pragma once

#include <string>

#include "engine/core/Shared.h"
#include "simulation/physics/BordersType.h"

namespace tarvo {
class ZrObject;
}

namespace kavo {

class TableInfo : public engine::RefCounted {
 public:
  /// Reads the "table" object of a board, in which a missing member counts as 0, and builds the walls.
  void updateData(const tarvo::ZrObject* table);
  /// Builds the geometry from the width and the ball diameter. The setters do not.
  void buildWalls();
  const BordersType& getBorders() const { return borders_; }
  void test() const;

  double getMass() const { return mass_; }
  void setMass(double value) { mass_ = value; }
  double getMuSlide() const { return muSlide_; }
  void setMuSlide(double value) { muSlide_ = value; }
  double getMuBall() const { return muBall_; }
  void setMuBall(double value) { muBall_ = value; }
  float getGravity() const { return gravity_; }
  void setGravity(float value) { gravity_ = value; }
  float getMuRoll() const { return muRoll_; }
  void setMuRoll(float value) { muRoll_ = value; }
  float getSlideThreshSpeed() const { return slideThreshSpeed_; }
  void setSlideThreshSpeed(float value) { slideThreshSpeed_ = value; }
  double getTableWidth() const { return tableWidth_; }
  void setTableWidth(double value) { tableWidth_ = value; }
  double getBallDiameter() const { return ballDiameter_; }
  void setBallDiameter(double value) { ballDiameter_ = value; }

  const std::string& getAreaId() const { return areaId_; }
  void setAreaId(std::string value) { areaId_ = std::move(value); }
  const std::string& getImageUrl() const { return imageUrl_; }
  void setImageUrl(std::string value) { imageUrl_ = std::move(value); }
  unsigned long getWinCoin() const { return winCoin_; }
  void setWinCoin(unsigned long value) { winCoin_ = value; }
  const std::string& getName() const { return name_; }
  void setName(std::string value) { name_ = std::move(value); }
  const std::string& getWinCup() const { return winCup_; }
  void setWinCup(std::string value) { winCup_ = std::move(value); }
  const std::string& getWinCue() const { return winCue_; }
  void setWinCue(std::string value) { winCue_ = std::move(value); }
  int getNoGuide() const { return noGuide_; }
  void setNoGuide(int value) { noGuide_ = value; }

 private:
  double mass_ = 0;  // kg, of one ball
  double muSlide_ = 0;
  double muBall_ = 0;
  float gravity_ = 10;  // m/s²
  float muRoll_ = 0;
  float slideThreshSpeed_ = 0;  // m/s
  double tableWidth_ = 0;       // m, along y: the long side
  double ballDiameter_ = 0;     // m
  std::string areaId_;
  std::string imageUrl_;
  unsigned long winCoin_ = 0;
  std::string name_;
  std::string winCup_;
  std::string winCue_;
  int noGuide_ = 0;
  BordersType borders_;
};

}  // namespace kavo

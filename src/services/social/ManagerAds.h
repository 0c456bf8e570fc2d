// The game's advertising placements, and the rhythm of full-screen advertisements after levels.
#pragma once

#include "engine/core/Shared.h"

namespace kavo {

class ManagerAds : public engine::RefCounted {
 public:
  enum class TypeAds { MapBanner = 0, ResultBanner = 1, ExitNative = 2, MailNative = 3 };

  static ManagerAds* getInstance();

  void showBanner(TypeAds type) const;
  void hideBanner() const;
  void showBillboard() const;
  /// The rectangle is in screen points.
  void showNativeAds(float x, float y, float width, float height, TypeAds type) const;
  void hideNativeAds() const;

  /// Every second win and every third loss ends in a full-screen advertisement, the others in a banner.
  void addMatchResult(bool won);

  int getCountWin() const { return countWin_; }
  void setCountWin(int value) { countWin_ = value; }
  int getCountLose() const { return countLose_; }
  void setCountLose(int value) { countLose_ = value; }

 private:
  int countWin_ = 0;  // both since their last full-screen advertisement
  int countLose_ = 0;
};

}  // namespace kavo

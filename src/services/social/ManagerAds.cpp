/*
 * Passes advertising requests on to the native shell, looking up the unit id of a banner or native
 * placement in the build configuration. Separate counts of wins and losses choose what follows a
 * level.
 */
#include "services/social/ManagerAds.h"

#include "engine/core/Immortal.h"
#include "engine/core/Random.h"
#include "framework/core/BuildConfig.h"
#include "framework/native/NativeUtils.h"

namespace kavo {
namespace {

constexpr int kWinsPerBillboard = 2;
constexpr int kLossesPerBillboard = 3;

tarvo::NativeUtils& shell() { return *tarvo::NativeUtils::getInstance(); }

// The enumerator's number picks the entry of adUnits, so renumbering TypeAds would show other
// units.
const std::string& unitId(ManagerAds::TypeAds type) {
  return tarvo::buildConfig().adUnits.at(static_cast<size_t>(type));
}

}  // namespace

ManagerAds* ManagerAds::getInstance() { return &engine::immortal<ManagerAds>(); }

void ManagerAds::showBanner(TypeAds type) const { shell().showBanner(unitId(type)); }

void ManagerAds::hideBanner() const { shell().hideBanner(); }

void ManagerAds::showBillboard() const { shell().showBillboard(); }

void ManagerAds::showNativeAds(float x, float y, float width, float height, TypeAds type) const {
  const bool isContent = engine::random::between(0, 1) == 1;
  shell().showNativeAds(x, y, width, height, isContent, unitId(type));
}

void ManagerAds::hideNativeAds() const { shell().hideNativeAds(); }

void ManagerAds::addMatchResult(bool won) {
  int& count = won ? countWin_ : countLose_;
  // The first win makes the count 1, below 2, and shows the banner; the second makes it 2, so it
  // returns to 0 and the billboard replaces the banner.
  if (++count < (won ? kWinsPerBillboard : kLossesPerBillboard)) return showBanner(TypeAds::ResultBanner);
  count = 0;
  hideBanner();
  showBillboard();
}

}  // namespace kavo

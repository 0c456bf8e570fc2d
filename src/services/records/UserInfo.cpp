/*
 * Moves the player's values between this record and the "user" map of the game data, and follows
 * up each change of hearts. `updateInfo` takes the part that a login reply may replace,
 * `loadCache` adds stars and hearts to it, and `saveCache` writes the record back and has the file
 * saved. `setHeart` joins the steps: it limits the value, saves it, marks it as unsent and renews
 * the reminder a little later.
 */
#include "services/records/UserInfo.h"

#include <algorithm>
#include <limits>

#include "framework/core/BuildConfig.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/TextKeys.h"
#include "framework/native/NativeUtils.h"
#include "services/api/ApiRequester.h"
#include "services/records/GameContext.h"
#include "services/records/GameInfo.h"

namespace kavo {
namespace {

using namespace tarvo::key;
using tarvo::ZrObject;

constexpr float kReminderDelay = 0.3f;  // s

/// The "user" of a reply or of the game data; null unless it is a map.
ZrObject* userIn(const ZrObject* data) {
  ZrObject* user = ZrObject::orNull(data).at(kUser);
  return user && user->isMap() ? user : nullptr;
}

const ZrObject* gameData() {
  // Lets a record be made before any context exists; no user is found then, and the start values
  // stay.
  return GameContext::current() ? GameContext::current()->getGameData() : nullptr;
}

}  // namespace

engine::Shared<UserInfo> UserInfo::create() {
  auto user = engine::make<UserInfo>();
  user->loadCache();
  return user;
}

UserInfo::UserInfo() : secretToken_(tarvo::buildConfig().defaultSecretToken) {}

void UserInfo::updateInfo(const ZrObject* data) {
  const ZrObject* user = userIn(data);
  if (!user) return;
  userId_ = user->getStringByKey(kUid);
  fullName_ = user->getStringByKey(kFullname);
  secretToken_ = user->getStringByKey(kSecret);
  avatar_ = user->at(kAvatar);
  gold_ = user->getInt64ByKey(kGold);
  promotion_ = user->getIntByKey(kPromotion);
  notifyCount_ = user->getIntByKey(kNotifyCount);
}

void UserInfo::loadCache() {
  const ZrObject* user = userIn(gameData());
  if (!user) return;
  updateInfo(gameData());
  star_ = user->getIntByKey(kStar);
  heart_ = user->getIntByKey(kHeart);
}

void UserInfo::saveCache() const {
  ZrObject* user = userIn(gameData());
  if (!user) return;
  user->add(userId_, kUid);
  user->add(fullName_, kFullname);
  // An avatar that is not set leaves the saved one in place.
  if (avatar_) user->add(avatar_, kAvatar);
  user->add(gold_, kGold);
  user->add(star_, kStar);
  user->add(timeUpdatedLast_, kUpdatedAt);
  user->add(heart_, kHeart);
  user->add(secretToken_, kSecret);
  GameContext::current()->saveGameDataToFile();
}

void UserInfo::setHeart(int heart) {
  GameContext& game = *GameContext::current();
  // With a maximum of 5, a heart count of 7 becomes 5 and -1 becomes 0.
  heart_ = std::max(0, std::min(heart, game.getGameInfo()->getMaxHeart()));
  saveCache();
  // `saveHeart` sends nothing unless this mark is set.
  game.setUnsaved(true);
  // The callback holds the record by `Shared`, so it is still alive when the delay ends. It reads
  // the hearts only then, so after several quick changes each call works with the latest count.
  game.runOnScreenAfter(kReminderDelay,
                        [user = engine::Shared<UserInfo>(this)] { user->renewHeartReminder(); });
}

void UserInfo::renewHeartReminder() const {
  tarvo::NativeUtils& shell = *tarvo::NativeUtils::getInstance();
  const GameInfo& config = *GameContext::current()->getGameInfo();
  // Cancelling comes before the check for full hearts, or a reminder asked for earlier would still
  // appear after they fill up.
  shell.cancelReminder();
  if (heart_ >= config.getMaxHeart()) return;

  // Each missing heart costs one cooldown: with 3 of 5 hearts and a cooldown of 600 the wait is
  // 1200. The product is taken in 64 bits and then limited, so a large cooldown cannot overflow
  // the `int` that is passed on.
  const int64_t wait = (int64_t{config.getMaxHeart()} - heart_) * config.getCooldown();
  shell.reminderNewHeart(static_cast<int>(std::clamp<int64_t>(wait, 0, std::numeric_limits<int>::max())),
                         tarvo::translate(tarvo::textKey::kTextPlayNow),
                         tarvo::translate(tarvo::textKey::kTextRemindFullHeart));
}

void UserInfo::saveHeart() const {
  if (tarvo::NativeUtils::getInstance()->isNetworkAvailable() && GameContext::current()->isUnsaved()) {
    // Hearts and stars go out without a level list, unlike in `Seasion::saveLevel`.
    ApiRequester::getInstance()->saveData(userId_, heart_, star_, nullptr);
  }
}

}  // namespace kavo

#include "services/social/FriendInvite.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/SetAside.h"
#include "framework/core/Keys.h"
#include "framework/core/Storeage.h"
#include "services/records/GameContext.h"
#include "services/records/GameInfo.h"

namespace kavo {
namespace {

using namespace tarvo::key;
using tarvo::ZrObject;

constexpr double kLifetime = 24 * 60 * 60;  // s

std::string statePath() { return engine::files::writablePath("friend.dat"); }

const GameInfo& config() { return *GameContext::current()->getGameInfo(); }

bool lists(const ZrObject& ids, const std::string& id) {
  return std::ranges::any_of(ids.elements(), [&](const auto& listed) { return listed->asString() == id; });
}

/// A friend's id as the shell writes it, as text or as a number; empty for whatever else a list holds.
std::string idOf(const ZrObject* id) {
  if (!id || id->isMap() || id->isVector() || id->isNull()) return {};
  if (id->getType() == tarvo::ZrObjectType::Bool) return {};
  return id->asString();
}

}  // namespace

FriendInvite* FriendInvite::getInstance() { return &engine::immortal<FriendInvite>(); }

FriendInvite::FriendInvite() : data_(ZrObject::map()) {}

void FriendInvite::load() {
  const std::string path = statePath();
  data_ = ZrObject::fromJson(engine::files::read(path).value_or(""));
  if (!data_->isMap() && engine::files::isTaken(path)) {
    engine::log("%s is damaged and is set aside", path.c_str());
    engine::files::setAside(path);
  }
  // A clearing still to come, from a damaged file or a clock set back, would keep today's lists for good.
  const double age = engine::clock::wallTime() - (*data_)[kTimeResetFriendInvite].asDouble();
  if (!data_->isMap() || age > kLifetime || age < 0) clean();
}

void FriendInvite::clean() {
  // Whole seconds, because a real is written with six digits, which would move the time by over an hour.
  data_ = ZrObject::map({{kInviteTurn, 0},
                         {kInviteHeart, 0},
                         {kTimeResetFriendInvite, engine::clock::wallSeconds()},
                         {kFriendInviteTurn, ZrObject::list()},
                         {kFriendInviteHeart, ZrObject::list()},
                         {kFriendRequested, ZrObject::list()}});
  save();
}

void FriendInvite::save() const { tarvo::Storeage::getInstance()->write(statePath(), data_->toString()); }

bool FriendInvite::isFriendExist(const std::string& friendId, bool forTurn) {
  ZrObject* invited = data_->at(forTurn ? kFriendInviteTurn : kFriendInviteHeart);
  if (!invited || !invited->isVector()) return false;
  if (lists(*invited, friendId)) return true;

  const char* countKey = forTurn ? kInviteTurn : kInviteHeart;
  invited->add(friendId);
  data_->add(int64_t{data_->getIntByKey(countKey)} + 1, countKey);
  return false;
}

bool FriendInvite::set(const std::string& friendId, bool forTurn) {
  const bool known = isFriendExist(friendId, forTurn);
  if (!known) save();
  return known;
}

void FriendInvite::set(const ZrObject* friendIds, bool forTurn) {
  if (!friendIds || !friendIds->isVector()) return;
  // Only a friend's id counts as an invitation; whatever else the shell's text holds counts for nothing.
  for (const auto& id : friendIds->elements()) {
    if (const std::string text = idOf(id.get()); !text.empty()) isFriendExist(text, forTurn);
  }
  save();
}

int FriendInvite::takeCount(const std::string& countKey, int rewardedAt) {
  const int count = data_->getIntByKey(countKey);
  if (count != 0 && count >= rewardedAt) {
    data_->add(0, countKey);
    save();
  }
  return count;
}

int FriendInvite::getCountFriendInviteTurn() { return takeCount(kInviteTurn, config().getTotalInviteTurn()); }

int FriendInvite::getCountFriendInviteHeart() {
  return takeCount(kInviteHeart, config().getTotalInviteHeart());
}

void FriendInvite::resetTurn() { getCountFriendInviteTurn(); }

void FriendInvite::resetHeart() { getCountFriendInviteHeart(); }

void FriendInvite::addFriendRequested(const ZrObject* fbIds) {
  if (!fbIds || !fbIds->isVector()) return;
  if (!(*data_)[kFriendRequested].isVector()) data_->add(ZrObject::list(), kFriendRequested);
  // The shell reports every request, so a friend asked again would make the file grow all day.
  ZrObject& asked = *data_->at(kFriendRequested);
  for (const auto& id : fbIds->elements()) {
    if (const std::string text = idOf(id.get()); !text.empty() && !lists(asked, text)) asked.add(text);
  }
  save();
}

std::vector<engine::Shared<ZrObject>> FriendInvite::getFriendNotRequest(const ZrObject* friends) const {
  if (!friends || !friends->isVector()) return {};
  // Before the first request nobody has been asked.
  const ZrObject& asked = (*data_)[kFriendRequested];
  tarvo::ZrVector others = friends->elements();
  std::erase_if(others, [&](const auto& other) {
    return !other || !other->isMap() || lists(asked, other->getStringByKey(kFbId));
  });
  return others;
}

}  // namespace kavo

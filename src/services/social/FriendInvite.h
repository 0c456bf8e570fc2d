// The friends invited and asked for hearts today, kept in "friend.dat" so that each counts once a day.
#pragma once

#include <string>
#include <vector>

#include "framework/core/ZrObject.h"

namespace kavo {

class FriendInvite : public engine::RefCounted {
 public:
  static FriendInvite* getInstance();
  FriendInvite();

  /// Starts afresh when the file is missing, damaged or more than a day old.
  void load();
  void clean();
  void save() const;

  /// Whether the friend was already invited for that reward; one who was not is counted now, but not saved.
  bool isFriendExist(const std::string& friendId, bool forTurn);
  /// The same, and a new friend is saved.
  bool set(const std::string& friendId, bool forTurn);
  void set(const tarvo::ZrObject* friendIds, bool forTurn);

  /// The invitations counted. Reading a count that has earned its reward starts it again from zero.
  int getCountFriendInviteTurn();
  int getCountFriendInviteHeart();
  /// Start the count again if it has earned its reward.
  void resetTurn();
  void resetHeart();

  /// Notes the friends asked for hearts, each once.
  void addFriendRequested(const tarvo::ZrObject* fbIds);
  /// Those of `friends` who have not been asked for hearts yet.
  std::vector<engine::Shared<tarvo::ZrObject>> getFriendNotRequest(const tarvo::ZrObject* friends) const;

 private:
  int takeCount(const std::string& countKey, int rewardedAt);

  engine::Shared<tarvo::ZrObject> data_;  // what the file holds, the counts included
};

}  // namespace kavo

/*
 * Copies the account service's reply into the profile, one member at a time through takeMember,
 * which converts each value to its field's type and skips absent ones, so a partial reply updates
 * only what it names.
 */
#include "services/account/Profile.h"

#include "framework/core/Keys.h"
#include "services/account/ReplyMember.h"

namespace sdk {

void Profile::update(const tarvo::ZrObject& document) {
  using namespace tarvo::accountKey;
  takeMember(document[kId], id_);
  takeMember(document[kUsername], userName_);
  takeMember(document[kEmail], email_);
  takeMember(document[kFullname], fullName_);
  takeMember(document[kBirthday], birthday_);
  takeMember(document[kSex], sex_);
  takeMember(document[kAddress], address_);
  takeMember(document[kPhoneNumber], phoneNumber_);
  takeMember(document[kAvatar], avatar_);
  takeMember(document[kStatus], status_);
  takeMember(document[kDtId], dtid_);
  takeMember(document[kSpId], spid_);
}

}  // namespace sdk

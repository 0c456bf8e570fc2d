#include "services/records/PlayerDataKinds.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/core/Keys.h"

namespace kavo {
namespace {

using namespace tarvo::key;
using tarvo::ZrObject;
using tarvo::ZrObjectType;

constexpr char kEnable[] = "enable";

enum class Kind { Number, Text, List, Map };

struct Member {
  /// The maps that hold it, outermost first; an empty name ends the path.
  std::array<std::string_view, 2> in;
  std::string_view key;
  Kind kind;
  /// The game cannot do without it: when it is missing, the earlier one is taken.
  bool part = false;
};

/// What `UserInfo` and `GameInfo` read, and the update offer. A part comes before its members, so that they
/// are looked at in the part that stays.
constexpr Member kMembers[] = {
    {{}, kUser, Kind::Map, true},
    {{}, kConfig, Kind::Map, true},
    {{}, kSeasonVersions, Kind::List, true},
    {{}, kCurrentTime, Kind::Number},

    {{kUser}, kUid, Kind::Text},
    {{kUser}, kFullname, Kind::Text},
    {{kUser}, kSecret, Kind::Text},
    {{kUser}, kAvatar, Kind::Map},
    {{kUser}, kGold, Kind::Number},
    {{kUser}, kStar, Kind::Number},
    {{kUser}, kHeart, Kind::Number},
    {{kUser}, kPromotion, Kind::Number},
    {{kUser}, kNotifyCount, Kind::Number},

    {{kConfig}, kCooldown, Kind::Number},
    {{kConfig}, kMaxHeart, Kind::Number},
    {{kConfig}, kInterval, Kind::Number},
    {{kConfig}, kTotalInviteHeart, Kind::Number},
    {{kConfig}, kTotalInviteTurn, Kind::Number},
    {{kConfig}, kInviteTurn, Kind::Number},
    {{kConfig}, kTurnPrice, Kind::Number},
    {{kConfig}, kTurnNumber, Kind::Number},
    {{kConfig}, kHeartPrice, Kind::Number},
    {{kConfig}, kVideoTurn, Kind::Number},
    {{kConfig}, kResourceBase, Kind::Text},
    {{kConfig}, kVersion, Kind::Text},
    {{kConfig}, kDownload, Kind::Text},
    {{kConfig}, kLink, Kind::Text},
    {{kConfig}, kVideoAds, Kind::Map},

    {{kConfig, kVideoAds}, kData, Kind::Text},
    {{kConfig, kVideoAds}, kGold, Kind::Number},
    {{kConfig, kVideoAds}, kEnable, Kind::Number},
};

bool isOf(const ZrObject& value, Kind kind) {
  switch (value.getType()) {
    case ZrObjectType::Int:
    case ZrObjectType::Uint:
    case ZrObjectType::Int64:
    case ZrObjectType::Uint64:
    case ZrObjectType::Float:
    case ZrObjectType::Double:
      // A number reads as its digits where a text belongs; a text where a number belongs reads as its
      // leading digits, or 0, and is not taken.
      return kind == Kind::Number || kind == Kind::Text;
    case ZrObjectType::String:
      return kind == Kind::Text;
    case ZrObjectType::Vector:
      return kind == Kind::List;
    case ZrObjectType::Map:
      return kind == Kind::Map;
    default:
      return false;
  }
}

/// The map that holds the member; null when the path does not lead to one.
template <class Tree>
Tree* holderIn(Tree& tree, const Member& member) {
  Tree* holder = &tree;
  for (const std::string_view step : member.in) {
    if (step.empty()) break;
    holder = holder->at(step);
    if (!holder) return nullptr;
  }
  return holder->isMap() ? holder : nullptr;
}

std::string pathOf(const Member& member) {
  std::string path;
  for (const std::string_view step : member.in) {
    if (!step.empty()) path.append(step).append(".");
  }
  return path.append(member.key);
}

}  // namespace

void keepKnownKinds(ZrObject& data, const ZrObject& earlier) {
  for (const Member& member : kMembers) {
    ZrObject* holder = holderIn(data, member);
    if (!holder) continue;
    const ZrObject* value = holder->at(member.key);
    if (value ? isOf(*value, member.kind) : !member.part) continue;

    const ZrObject* before = holderIn(earlier, member);
    const ZrObject* kept = before ? before->at(member.key) : nullptr;
    const bool restored = kept && isOf(*kept, member.kind);
    if (restored) {
      holder->add(kept->clone(), member.key);
    } else {
      holder->remove(member.key);
    }
    engine::log("The player data's %s is %s; %s", pathOf(member).c_str(),
                value ? "of the wrong kind" : "missing",
                restored ? "the earlier one is kept" : "it is left out");
  }
}

}  // namespace kavo

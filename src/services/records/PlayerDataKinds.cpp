#include "services/records/PlayerDataKinds.h"

#include <array>
#include <limits>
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

/// The numbers that a record can hold: those it reads as 32 bits would else come out cut to another value,
/// such as a 2^32 that reads 0.
struct Range {
  double least;
  double most;
};
constexpr double kMostInt = std::numeric_limits<int>::max();
/// The largest double below 2^63: the most of 64 bits rounds up beyond them.
constexpr double kMostInt64 = 9223372036854774784.0;
constexpr Range kAny{-kMostInt, kMostInt};
constexpr Range kAnyInt64{-kMostInt64, kMostInt64};
/// Counts, prices and waits: one below 0 would take turns or hearts where it gives them.
constexpr Range kCount{0, kMostInt};
constexpr Range kAmount{0, kMostInt64};
/// Fewer than one heart at most would leave the player without one for good; one heart more than the most
/// is still counted.
constexpr Range kHeartsAtMost{1, kMostInt - 1};

struct Member {
  /// The maps that hold it, outermost first; an empty name ends the path.
  std::array<std::string_view, 2> in;
  std::string_view key;
  Kind kind;
  /// The game cannot do without it: when it is missing, the earlier one is taken.
  bool part = false;
  /// For a number: one outside is of the wrong kind.
  Range range = kAny;
};

/// What `UserInfo` and `GameInfo` read, and the update offer. A part comes before its members, so that they
/// are looked at in the part that stays.
constexpr Member kMembers[] = {
    {{}, kUser, Kind::Map, true},
    {{}, kConfig, Kind::Map, true},
    {{}, kSeasonVersions, Kind::List, true},
    {{}, kCurrentTime, Kind::Number, false, kAnyInt64},

    {{kUser}, kUid, Kind::Text},
    {{kUser}, kFullname, Kind::Text},
    {{kUser}, kSecret, Kind::Text},
    {{kUser}, kAvatar, Kind::Map},
    // The gold is the service's figure, whatever it is.
    {{kUser}, kGold, Kind::Number, false, kAnyInt64},
    {{kUser}, kStar, Kind::Number, false, kCount},
    {{kUser}, kHeart, Kind::Number, false, kCount},
    {{kUser}, kPromotion, Kind::Number},
    {{kUser}, kNotifyCount, Kind::Number, false, kCount},

    // Without a cooldown the hearts come back at once.
    {{kConfig}, kCooldown, Kind::Number, false, kCount},
    // Without a most, every heart would be taken: the earlier one stays.
    {{kConfig}, kMaxHeart, Kind::Number, true, kHeartsAtMost},
    {{kConfig}, kInterval, Kind::Number, false, kCount},
    {{kConfig}, kTotalInviteHeart, Kind::Number, false, kCount},
    {{kConfig}, kTotalInviteTurn, Kind::Number, false, kCount},
    {{kConfig}, kInviteTurn, Kind::Number, false, kCount},
    {{kConfig}, kTurnPrice, Kind::Number, false, kCount},
    {{kConfig}, kTurnNumber, Kind::Number, false, kCount},
    {{kConfig}, kHeartPrice, Kind::Number, false, kCount},
    {{kConfig}, kVideoTurn, Kind::Number, false, kCount},
    {{kConfig}, kResourceBase, Kind::Text},
    {{kConfig}, kVersion, Kind::Text},
    {{kConfig}, kDownload, Kind::Text},
    {{kConfig}, kLink, Kind::Text},
    {{kConfig}, kVideoAds, Kind::Map},

    {{kConfig, kVideoAds}, kData, Kind::Text},
    {{kConfig, kVideoAds}, kGold, Kind::Number, false, kAmount},
    {{kConfig, kVideoAds}, kEnable, Kind::Number},
};

bool isWithin(const ZrObject& value, const Range& range) {
  const double number = value.asDouble();
  return number >= range.least && number <= range.most;
}

bool isOf(const ZrObject& value, const Member& member) {
  const Kind kind = member.kind;
  switch (value.getType()) {
    case ZrObjectType::Int:
    case ZrObjectType::Uint:
    case ZrObjectType::Int64:
    case ZrObjectType::Uint64:
    case ZrObjectType::Float:
    case ZrObjectType::Double:
      // A number reads as its digits where a text belongs; a text where a number belongs reads as its
      // leading digits, or 0, and is not taken.
      return kind == Kind::Text || (kind == Kind::Number && isWithin(value, member.range));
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
    if (value ? isOf(*value, member) : !member.part) continue;

    const ZrObject* before = holderIn(earlier, member);
    const ZrObject* kept = before ? before->at(member.key) : nullptr;
    const bool restored = kept && isOf(*kept, member);
    if (restored) {
      holder->add(kept->clone(), member.key);
    } else {
      holder->remove(member.key);
    }
    engine::log("The player data's %s is %s; %s", pathOf(member).c_str(),
                value ? "of the wrong kind or out of range" : "missing",
                restored ? "the earlier one is kept" : "it is left out");
  }
  keepKnownSeasons(data, earlier);
}

void keepKnownSeasons(ZrObject& data, const ZrObject& earlier) {
  ZrObject* versions = data.at(kSeasonVersions);
  const ZrObject* before = earlier.at(kSeasonVersions);
  if (!versions || !versions->isVector() || !before || !before->isVector()) return;
  if (versions->size() >= before->size()) return;
  engine::log("The player data names %zu seasons of the %zu known; the others are kept", versions->size(),
              before->size());
  for (size_t index = versions->size(); index < before->size(); ++index)
    versions->add((*before)[index].clone());
}

}  // namespace kavo

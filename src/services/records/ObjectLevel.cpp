/*
 * Builds a level from texts and trees, then keeps its star flags. On creation the ball list, the
 * game id with its guide switch, and the JSON goals are each parsed into fields. Afterwards
 * setStarByObject overwrites flags, joinStars merges another copy's flags into them, and
 * hasStarsBeyond tells whether this copy has a goal that the other lacks.
 */
#include "services/records/ObjectLevel.h"

#include <algorithm>

namespace kavo {
namespace {

using tarvo::ZrObject;

/// Takes the next token off the front of `text`, with the separator that ends it; empty when none is left.
std::string_view takeToken(std::string_view& text, std::string_view separators) {
  // With nothing but separators left the search gives npos, which the minimum cuts to the text's
  // length, so the view ends up empty.
  text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
  const std::string_view token = text.substr(0, text.find_first_of(separators));
  // The extra 1 takes the separator along; the last token may have none, hence the limit.
  text.remove_prefix(std::min(token.size() + 1, text.size()));
  return token;
}

int leadingInteger(std::string_view text) { return engine::make<ZrObject>(text)->asInt(); }

// "." and "-" separate only after the first number, so "1-2-3" is ball 1 alone and "1,2-3" is three balls.
std::vector<int> parseBalls(std::string_view text) {
  std::vector<int> balls;
  // The first cut is at spaces and commas alone, so "1-2-3" is one token whose leading integer is
  // 1. After "1," the wider set splits "2-3" into 2 and 3.
  for (auto token = takeToken(text, " ,"); !token.empty(); token = takeToken(text, " ,.-")) {
    balls.push_back(leadingInteger(token));
  }
  return balls;
}

// Guards the single-star accessors: an index outside 0 to 2 reads as 0 and writes nothing.
bool isGoal(int index) { return index >= 0 && index < ObjectLevel::kStarCount; }

/// Only 1 is a goal met, as `getCountStarSuccess` counts them.
bool isMet(const tarvo::ZrVector& flags, size_t goal) {
  return goal < flags.size() && flags[goal]->asInt() == 1;
}

}  // namespace

engine::Shared<ObjectLevel> ObjectLevel::create(int id, int seasonId, const std::string& gameId,
                                                std::string title, engine::Vec2 position,
                                                const ZrObject* star, const ZrObject* balls,
                                                const ZrObject* stars, std::string state, int turn,
                                                ZrObject* friends) {
  auto level = engine::make<ObjectLevel>();
  level->id_ = id;
  level->seasonId_ = seasonId;
  level->title_ = std::move(title);
  level->posision_ = position;
  level->map_ = std::move(state);
  level->turn_ = turn;
  level->friendTop_ = friends;
  level->setStarByObject(star);
  level->ballNeedEat_ = parseBalls(ZrObject::orNull(balls).asString());
  // Has to come before readRules, which copies the game id into each rule.
  level->readGameId(gameId);
  level->readRules(ZrObject::orNull(stars).asString());
  return level;
}

void ObjectLevel::readGameId(const std::string& text) {
  constexpr std::string_view kSeparators = " ;,";
  std::string_view rest = text;
  gameId_ = takeToken(rest, kSeparators);
  // "8pool;0" sets the id to "8pool" and the switch to 0; "8pool" alone leaves the switch at its
  // default of 1.
  if (const auto guide = takeToken(rest, kSeparators); !guide.empty()) isTia_ = leadingInteger(guide);
}

void ObjectLevel::readRules(const std::string& json) {
  const auto goals = ZrObject::fromJson(json);
  for (const auto& goal : goals->elements()) {
    rules_.push_back(RuleModel::create(goal.get()));
    rules_.back()->setGameId(gameId_);
  }
}

int ObjectLevel::getStarByIdx(int index) const { return isGoal(index) ? star_[index] : 0; }

void ObjectLevel::setStar(int index, int value) {
  if (isGoal(index)) star_[index] = value;
}

void ObjectLevel::setStarByObject(const ZrObject* array) {
  const tarvo::ZrVector& flags = ZrObject::orNull(array).elements();
  // Two flags leave the third star as it was, and flags after the third are ignored. Values are
  // stored unchanged, so a 2 is kept but does not count as a star.
  for (size_t goal = 0; goal < std::min(flags.size(), star_.size()); ++goal)
    star_[goal] = flags[goal]->asInt();
}

void ObjectLevel::joinStars(const ZrObject* array) {
  const tarvo::ZrVector& flags = ZrObject::orNull(array).elements();
  // Leaves each flag at exactly 0 or 1. Stars 1,0,0 joined with the array 0,1 become 1,1,0, as a
  // goal beyond the array's end counts as not met.
  for (size_t goal = 0; goal < star_.size(); ++goal)
    star_[goal] = star_[goal] == 1 || isMet(flags, goal) ? 1 : 0;
}

bool ObjectLevel::hasStarsBeyond(const ZrObject* array) const {
  const tarvo::ZrVector& flags = ZrObject::orNull(array).elements();
  for (size_t goal = 0; goal < star_.size(); ++goal) {
    // With 1,0,1 here and 1,1 in the array, the third goal gives true. Goals met only in the array
    // have no effect.
    if (star_[goal] == 1 && !isMet(flags, goal)) return true;
  }
  return false;
}

int ObjectLevel::getCountStarSuccess() const { return static_cast<int>(std::ranges::count(star_, 1)); }

}  // namespace kavo

/*
 * Reads one goal from its record and words it for the player. The constructor takes the type and
 * the parameters but leaves the star and the game id to their setters, and a WinTheRack goal needs
 * its game id before getString can word it. getString finds the goal's row in a fixed table and
 * fills the translated pattern with the parameters that the row lists. It reads them through
 * textParam, as numbersParam does.
 */
#include "simulation/rules/RuleModel.h"

#include <algorithm>
#include <charconv>

#include "framework/core/Format.h"
#include "framework/core/Keys.h"
#include "framework/core/Language.h"
#include "framework/core/TextKeys.h"
#include "simulation/rules/GameTypes.h"

namespace kavo {
namespace {

constexpr char kRuleIdKey[] = "ruleId";

struct Wording {
  RuleType type;
  const char* key;
  std::vector<size_t> params;  // those that fill the text, in order
  std::string_view gameId;     // empty for every game
};

// The first row that fits wins. WinTheRack has a row for each of three games and none for the
// rest, so under another game id, or before one is set, it has no text.
const std::vector<Wording>& wordings() {
  using namespace tarvo::textKey;
  static const std::vector<Wording> table{
      {RuleType::PotIntoPocket, kTextRule2, {0, 1}},
      {RuleType::PotPastStar, kTextRule3, {0}},
      {RuleType::PotAfterCueCushion, kTextRule5},
      {RuleType::PotAndStopInArea, kTextRule6, {1}},
      {RuleType::WinTheRack, kTextRule78pool, {}, kEightBallGame},
      {RuleType::WinTheRack, kTextRule79pool, {}, kNineBallGame},
      {RuleType::WinTheRack, kTextRule7Free, {}, kFreeGame},
      {RuleType::PotAvoidingBalls, kTextRule8, {0, 1}},
      {RuleType::PotUntouchedCount, kTextRule10, {0}},
      {RuleType::PotOffCushion, kTextRule11},
      {RuleType::PotTwoAtOnce, kTextRule12},
      {RuleType::PocketCount, kTextRule14, {0, 1}},
  };
  return table;
}

/// The number that the word starts with, else 0, whatever the locale.
double leadingNumber(std::string_view word) {
  // std::from_chars accepts a minus sign but no plus, so "+0.5" would read as 0 without this.
  if (word.starts_with('+')) word.remove_prefix(1);
  double number = 0;
  std::from_chars(word.data(), word.data() + word.size(), number);
  return number;
}

}  // namespace

RuleModel::RuleModel(const tarvo::ZrObject* record) {
  if (!record) return;
  // A number outside the enumerators is kept as it is; it matches no row, so getString returns an
  // empty text for it.
  id_ = static_cast<RuleType>(record->getIntByKey(kRuleIdKey));
  value_ = record->at(tarvo::key::kParams);
}

std::string RuleModel::getString() const {
  const auto wording = std::ranges::find_if(wordings(), [&](const Wording& row) {
    return row.type == id_ && (row.gameId.empty() || row.gameId == gameId_);
  });
  if (wording == wordings().end()) return {};
  std::string pattern = tarvo::translate(wording->key);
  if (wording->params.empty()) return pattern;

  std::vector<std::string> texts;
  for (const size_t index : wording->params) {
    const std::string text = textParam(index);
    // A ball or pocket of 0 means any, so a translated text replaces the digit.
    texts.push_back(text == "0" ? tarvo::translate(tarvo::textKey::kTextBatki) : text);
  }
  return tarvo::formatTextWith(pattern, std::vector<tarvo::FormatArgument>(texts.begin(), texts.end()));
}

size_t RuleModel::paramCount() const { return tarvo::ZrObject::orNull(value_.get()).elements().size(); }

int RuleModel::intParam(size_t index) const { return tarvo::ZrObject::orNull(value_.get())[index].asInt(); }

std::string RuleModel::textParam(size_t index) const {
  return tarvo::ZrObject::orNull(value_.get())[index].asString();
}

std::vector<double> RuleModel::numbersParam(size_t index) const {
  constexpr char kSeparators[] = " ,;";
  const std::string text = textParam(index);
  std::vector<double> numbers;
  // Separators in a row count as one. " 0.5, 2" gives 0.5 from index 1 to 4, then 2 from index 6,
  // where end is npos: substr stops at the text's end and the next search returns npos, which ends
  // the loop.
  for (size_t start = text.find_first_not_of(kSeparators); start != std::string::npos;) {
    const size_t end = text.find_first_of(kSeparators, start);
    numbers.push_back(leadingNumber(std::string_view(text).substr(start, end - start)));
    start = text.find_first_not_of(kSeparators, end);
  }
  return numbers;
}

}  // namespace kavo

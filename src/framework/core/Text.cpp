/*
 * Builds display texts from raw values. Amounts are shortened by thousands until they fit, and
 * durations drop their leading zero fields. Messages are resolved by recursion: `textFormater`
 * passes a list to `fillTemplate`, which calls it back for each argument, so an argument may
 * itself be a key, a map or a list.
 */
#include "framework/core/Text.h"

#include "framework/core/Format.h"
#include "framework/core/Language.h"

namespace tarvo {
namespace {

constexpr uint32_t kThousand = 1000;
// A 32-bit amount is below 1000 to the fourth power, so `moneyFormater` divides at most three
// times and its index stays within this table.
constexpr const char* kUnitSuffixes[] = {"", "K", "M", "T"};
constexpr size_t kMostMessageArguments = 4;

/// Digits and group separators.
int groupedLength(uint32_t value) {
  const int digits = static_cast<int>(std::to_string(value).size());
  return digits + (digits - 1) / 3;
}

std::string grouped(uint32_t value, std::string_view separator) {
  if (value < kThousand) return std::to_string(value);
  // The padding keeps inner zeros: 1005 becomes "1.005", not "1.5".
  return formatText("%s%s%03d", grouped(value / kThousand, separator), separator, value % kThousand);
}

std::string fillTemplate(const ZrObject& message) {
  if (message.size() < 2 || message.size() > 1 + kMostMessageArguments) return {};
  std::vector<std::string> texts;
  for (size_t i = 1; i < message.size(); ++i) texts.push_back(textFormater(message.at(i)));
  return formatTextWith(translate(message[0].asString()),
                        std::vector<FormatArgument>(texts.begin(), texts.end()));
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  // An empty delimiter would be found at the start again and again without using up any text, so
  // it skips the loop and the text comes back as one piece.
  while (!delimiter.empty()) {
    const size_t end = text.find(delimiter);
    if (end == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + delimiter.size());
  }
  if (!text.empty() || pieces.empty()) pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (const std::string& item : items) {
    // This looks at the text so far, not at the position: "", "a", "", "b" joined by "," give
    // "a,,b".
    if (!text.empty()) text += separator;
    text += item;
  }
  return text;
}

std::string hexOfBuff(const void* bytes, size_t count) {
  std::string text;
  for (const uint8_t byte : std::span(static_cast<const uint8_t*>(bytes), count)) {
    text += formatText("%02X", byte);
  }
  return text;
}

std::string moneyFormater(uint32_t value, int maxLength, std::string_view groupSeparator,
                          std::string_view decimalMark) {
  int unit = 0;
  uint32_t remainder = 0;
  // Below a thousand nothing is left to shorten, however tight the space.
  while (value >= kThousand && groupedLength(value) + (unit > 0) > maxLength) {
    remainder = value % kThousand;
    value /= kThousand;
    ++unit;
  }

  std::string text = grouped(value, groupSeparator);
  // For 1234567 in four characters the loop ends with value 1, remainder 234 and unit 2. That
  // leaves room 2, so 234 / 100 adds ",2" and the result is "1,2M"; in five characters it is
  // "1,23M". Digits are cut, not rounded, and a zero fraction is left out.
  const int room = maxLength - groupedLength(value) - 1;  // for the mark and the fraction, beside the suffix
  if (unit > 0 && room >= 2) {
    const uint32_t fraction = remainder / (room == 2 ? 100 : 10);
    if (fraction != 0) text += formatText(room == 2 ? "%s%d" : "%s%02d", decimalMark, fraction);
  }
  return text + kUnitSuffixes[unit];
}

std::string timeFormater(int seconds, TimeFormater formater, std::string_view separator) {
  std::string text;
  // The comparisons rely on the ascending order of `TimeFormater`. Once a field is shown, the
  // smaller ones follow: 3600 gives "01:00:00" even with `None`, whereas 0 with `None` gives an
  // empty text.
  if (seconds / 3600 != 0 || formater >= TimeFormater::Hours) {
    text += formatText("%02d%s", seconds / 3600, separator);
  }
  if (seconds / 60 != 0 || formater >= TimeFormater::Minutes) {
    text += formatText("%02d%s", seconds / 60 % 60, separator);
  }
  if (seconds != 0 || formater >= TimeFormater::Seconds) text += formatText("%02d", seconds % 60);
  return text;
}

std::string textFormater(const ZrObject* message) {
  if (!message || message->isNull()) return {};
  if (message->isVector()) return fillTemplate(*message);
  if (message->isMap()) return message->getStringByKey(Language::getInstance()->getLanguage());
  return translate(message->asString());
}

}  // namespace tarvo

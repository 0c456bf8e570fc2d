/*
 * Turns plain values into display text without keeping any state: durations and VIP names come
 * back translated, while the sex lookup gives the untranslated key.
 */
#include "services/util/GameTexts.h"

#include <iterator>

#include "framework/core/Format.h"
#include "framework/core/Language.h"
#include "framework/core/TextKeys.h"

namespace kavo {
namespace {

using namespace tarvo::textKey;

std::string counted(const char* unitKey, int count) {
  return tarvo::formatText(tarvo::translate(unitKey), count);
}

std::string twoDigits(const std::string& number) { return number.size() < 2 ? "0" + number : number; }

}  // namespace

std::string eraseChar(std::string text, char unwanted) {
  std::erase(text, unwanted);
  return text;
}

std::string fomatTime(int seconds) {
  // Each division rounds down, so smaller units are dropped: 3700 s gives 61 minutes and 1 hour,
  // shown as 1 hour and 1 minute without the last 40 s. From 24 hours on only days show, so 90000
  // s reads as 1 day.
  const int minutes = seconds / 60;
  const int hours = minutes / 60;
  if (minutes == 0) return counted(kLabelGiay, seconds);
  if (hours == 0) return counted(kLabelPhut, minutes);
  if (hours >= 24) return counted(kLabelNgay, hours / 24);
  if (minutes % 60 == 0) return counted(kLabelGio, hours);
  return counted(kLabelGio, hours) + " " + counted(kLabelPhut, minutes % 60);
}

std::string formatBirthDay(const std::string& day, const std::string& month, const std::string& year) {
  if (day.empty() || day == "0" || month.empty() || month == "00" || year.size() < 4) return {};
  return year + "-" + twoDigits(month) + "-" + twoDigits(day);
}

std::string convertSexToString(int sex) {
  static constexpr const char* kKeys[] = {kTextSexGay, kTextSexNam, kTextSexNu};
  return sex >= 0 && sex < std::ssize(kKeys) ? kKeys[sex] : "";
}

std::string getStringTextVip(int level) {
  static constexpr const char* kKeys[] = {kTextVipbac, kTextVipvang, kTextVipkimcuong, kTextVipbachkim};
  // Levels start at 1 and the array at 0, so level 4 takes the entry at index 3.
  return level >= 1 && level <= std::ssize(kKeys) ? tarvo::translate(kKeys[level - 1]) : "";
}

}  // namespace kavo

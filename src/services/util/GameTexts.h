// The display forms of durations, birthdays and a player's standing.
#pragma once

#include <string>

namespace kavo {

std::string eraseChar(std::string text, char unwanted);

/// In the player's language: seconds, minutes, hours with minutes, or days, whichever is the largest reached.
std::string fomatTime(int seconds);
/// "1990-03-07"; empty when a part is missing.
std::string formatBirthDay(const std::string& day, const std::string& month, const std::string& year);

/// A language key; empty unless `sex` is 0, 1 or 2.
std::string convertSexToString(int sex);
/// In the player's language; empty unless `level` is from 1 to 4.
std::string getStringTextVip(int level);

}  // namespace kavo

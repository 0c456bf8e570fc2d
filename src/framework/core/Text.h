// Letter case, splitting and joining, and the display forms of amounts, durations and messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

class ZrObject;

/// For UTF-8; a text that is not valid UTF-8 comes back unchanged.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
/// For UTF-16: a text in place, a NUL-terminated array in place, and one code unit.
void toUpper(std::u16string& text);
void toLowwer(std::u16string& text);
void toupperUnicStr(char16_t* text);
void tolowerUnicStr(char16_t* text);
char16_t toupperUnic(char16_t unit);
char16_t tolowerUnic(char16_t unit);

/// Keeps empty pieces, except one after the last delimiter. An empty text is one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);
/// Empty items at the front add no separator.
std::string join(const std::vector<std::string>& items, std::string_view separator);
/// Two upper-case digits a byte.
std::string hexOfBuff(const void* bytes, size_t count);

/// An amount in about `maxLength` characters: 1234567 is "1.234.567" in nine and "1,2M" in four.
std::string moneyFormater(uint32_t value, int maxLength, std::string_view groupSeparator = ".",
                          std::string_view decimalMark = ",");

/// The largest field of a duration that is shown even when it is zero.
enum class TimeFormater { None = -1, Seconds = 0, Minutes = 1, Hours = 2 };
/// Two-digit fields: 75 seconds are "01:15".
std::string timeFormater(int seconds, TimeFormater formater, std::string_view separator = ":");

/// The display text of a message from the service, which is a language key, a map from language code to
/// text, or a list of a key and one to four messages that fill its text's `%s`.
std::string textFormater(const ZrObject* message);

}  // namespace tarvo

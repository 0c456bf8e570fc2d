// printf-style formatting that is safe with a pattern from a language file or a server.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tarvo {

/// One value for `formatText`. It knows its own type, so the pattern cannot misread it. It does not copy a
/// text.
struct FormatArgument {
  template <std::signed_integral T>
  FormatArgument(T number) : value(int64_t{number}) {}
  template <std::unsigned_integral T>
  FormatArgument(T number) : value(uint64_t{number}) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}

  std::variant<int64_t, uint64_t, double, std::string_view> value;
};

/// Knows `%%` and the conversions `d i u o x X c s f F e E g G` with flags, width, precision and position
/// (`%2$s`); length modifiers are skipped. A number under `%s` is written plainly and a text under any
/// conversion as it is. A conversion without an argument gives nothing, spare arguments are ignored, and
/// anything else after a `%` stays as written.
std::string formatTextWith(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string formatText(std::string_view pattern, const Args&... arguments) {
  return formatTextWith(pattern, std::initializer_list<FormatArgument>{arguments...});
}

}  // namespace tarvo

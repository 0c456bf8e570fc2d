// UTF-8, the encoding of every text in the game, to and from UTF-16 and UTF-32.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr char32_t kReplacement = U'\uFFFD';

/// Bad input (a stray or missing byte, an overlong form, a lone surrogate, a value past U+10FFFF) becomes
/// `kReplacement` in `text` and clears `valid`.
template <class String>
struct Converted {
  String text;
  bool valid = true;
};

Converted<std::u32string> toUtf32(std::string_view text);
Converted<std::u16string> toUtf16(std::string_view text);
Converted<std::string> fromUtf32(std::u32string_view text);
Converted<std::string> fromUtf16(std::u16string_view text);

inline bool isValid(std::string_view text) { return toUtf32(text).valid; }
/// In code points.
inline size_t length(std::string_view text) { return toUtf32(text).text.size(); }

}  // namespace engine::utf8

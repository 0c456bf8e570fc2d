// Putting outside text into web addresses safely.
#pragma once

#include <string>
#include <string_view>

namespace tarvo {

/// Letters, digits and "-._~" stay; every other byte becomes "%" and two lower-case hexadecimal digits.
std::string urlEncode(std::string_view text);

/// Whether the text is an http or https address with a host, to which a path can be appended.
bool isBaseAddress(std::string_view text);

}  // namespace tarvo

/*
 * Reads a value as another kind by visiting the variant. Numeric results pass through one wide
 * type and are then fitted to the target, while containers are handed out by reference, with a
 * shared empty one standing in when the kind differs.
 */
#include "engine/core/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

/// Every kind of number fits in this without loss.
using Wide = long double;

/// Unlike `strtod` it ignores the locale, whose decimal mark may be a comma.
Wide leadingNumber(const std::string& text) {
  const char* const end = text.data() + text.size();
  uint64_t whole = 0;
  // Keeps whole numbers exact where a double would round, as with 18446744073709551615. Anything
  // else, such as "12.5", "-3" or a number too large for 64 bits, stops short or leaves 0 and is
  // read again as a double.
  if (std::from_chars(text.data(), end, whole).ptr == end && whole != 0) return static_cast<Wide>(whole);
  double number = 0;
  std::from_chars(text.data(), end, number);
  return number;
}

struct ToNumber {
  Wide operator()(const std::string& text) const { return leadingNumber(text); }
  template <class T>
  Wide operator()(const T& held) const {
    if constexpr (std::is_arithmetic_v<T>) return static_cast<Wide>(held);
    return 0;
  }
};

struct ToText {
  std::string operator()(const std::string& text) const { return text; }
  // Needed beside the template, since `bool` counts as arithmetic too and would otherwise reach
  // `to_chars`.
  std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  template <class T>
  std::string operator()(const T& held) const {
    if constexpr (std::is_arithmetic_v<T>) {
      char digits[32];
      return {digits, std::to_chars(std::begin(digits), std::end(digits), held).ptr};
    }
    return {};
  }
};

template <class Integer>
Integer nearest(Wide number) {
  using Limits = std::numeric_limits<Integer>;
  // The tests come before the cast because converting NaN or an out-of-range number to an integer
  // is undefined.
  if (std::isnan(number)) return 0;
  if (number <= static_cast<Wide>(Limits::min())) return Limits::min();
  if (number >= static_cast<Wide>(Limits::max())) return Limits::max();
  // Drops the fraction, towards zero: 2.9 gives 2 and -2.9 gives -2.
  return static_cast<Integer>(number);
}

template <class T>
const T& orEmpty(const T* held) {
  // The empty object is never destroyed, so the reference stays valid for any caller.
  return held ? *held : immortal<T>();
}

}  // namespace

bool Value::operator==(const Value& other) const { return data_ == other.data_; }

int Value::asInt() const { return nearest<int>(std::visit(ToNumber(), data_)); }
uint64_t Value::asUnsigned() const { return nearest<uint64_t>(std::visit(ToNumber(), data_)); }
double Value::asDouble() const { return static_cast<double>(std::visit(ToNumber(), data_)); }
std::string Value::asString() const { return std::visit(ToText(), data_); }

bool Value::asBool() const {
  const auto* text = std::get_if<std::string>(&data_);
  // Texts are compared literally, not read as numbers: "0.0" is true, although the number 0.0 is
  // false.
  return text ? !text->empty() && *text != "0" && *text != "false" : asDouble() != 0;
}

const ValueList& Value::asList() const { return orEmpty(std::get_if<ValueList>(&data_)); }
const ValueMap& Value::asMap() const { return orEmpty(std::get_if<ValueMap>(&data_)); }

const Value& valueFor(const ValueMap& map, std::string_view key) {
  const auto member = map.find(key);
  // A found member is returned by reference into the map, so it lasts only as long as that entry.
  return orEmpty(member == map.end() ? nullptr : &member->second);
}

}  // namespace engine

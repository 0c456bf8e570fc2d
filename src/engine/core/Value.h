// A value of one of a few kinds, as property lists, settings and request parameters hold them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;
using ValueIntMap = std::map<int, Value>;

class Value {
 public:
  enum class Kind { Empty, Byte, Int, Unsigned, Float, Double, Bool, Text, List, Map, IntMap };

  Value() = default;
  Value(uint8_t number) : data_(number) {}
  Value(int number) : data_(number) {}
  Value(uint64_t number) : data_(number) {}
  Value(float number) : data_(number) {}
  Value(double number) : data_(number) {}
  Value(bool flag) : data_(flag) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(ValueList list) : data_(std::move(list)) {}
  Value(ValueMap map) : data_(std::move(map)) {}
  Value(ValueIntMap map) : data_(std::move(map)) {}
  /// Any other pointer would silently become a bool.
  Value(const void*) = delete;

  /// Values of different kinds are unequal.
  bool operator==(const Value& other) const;

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isEmpty() const { return kind() == Kind::Empty; }
  bool isList() const { return kind() == Kind::List; }
  bool isMap() const { return kind() == Kind::Map; }

  /// Numbers, bools and texts convert; a text gives the number it starts with. A number out of range gives
  /// the nearest that fits, and the other kinds give 0.
  int asInt() const;
  uint64_t asUnsigned() const;
  double asDouble() const;
  /// A text is true unless it is empty, "0" or "false"; a number unless it is 0.
  bool asBool() const;
  /// Numbers in the shortest decimal form that reads back the same, bools as "true" and "false"; the empty
  /// value and containers give an empty text.
  std::string asString() const;
  /// Empty for a value of another kind.
  const ValueList& asList() const;
  const ValueMap& asMap() const;

 private:
  // In the order of `Kind`.
  std::variant<std::monostate, uint8_t, int, uint64_t, float, double, bool, std::string, ValueList, ValueMap,
               ValueIntMap>
      data_;
};

/// The map's member of that key, or an empty value.
const Value& valueFor(const ValueMap& map, std::string_view key);

}  // namespace engine

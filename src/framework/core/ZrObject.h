// The one dynamic value: replies, saved files, level records and popup arguments are all trees of these.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Shared.h"
#include "framework/core/JsonFwd.h"

namespace tarvo {

enum class ZrObjectType : int32_t {
  Null = 0,
  Char = 1,
  Int = 2,
  Uint = 3,
  Int64 = 4,
  Uint64 = 5,
  Float = 6,
  Double = 7,
  Bool = 8,
  String = 9,
  Vector = 10,
  Map = 11,
};

class ZrObject;
/// Neither container may hold a null pointer.
using ZrVector = std::vector<engine::Shared<ZrObject>>;
using ZrMap = std::map<std::string, engine::Shared<ZrObject>, std::less<>>;
/// The alternatives are in the order of `ZrObjectType`.
using ZrObjectValue = std::variant<std::monostate, uint8_t, int32_t, uint32_t, int64_t, uint64_t, float,
                                   double, bool, std::string, ZrVector, ZrMap>;

/// No read fails: a getter converts or gives its zero. Containers share their nodes and nothing is locked.
///
///     auto body = ZrObject::map({{"uid", id}, {"stars", ZrObject::list({1, 0, 1})}});
///     int gold = (*reply)["user"]["gold"].asInt();  // 0 when anything on the way is missing
///     for (const auto& level : (*reply)["levels"].elements()) ...
class ZrObject : public engine::RefCounted {
 public:
  enum class InputType { Json = 0, Xml = 1 };
  class Item;

  ZrObject();
  explicit ZrObject(char value) : value_(static_cast<uint8_t>(value)) {}
  explicit ZrObject(int value) : value_(value) {}
  explicit ZrObject(unsigned value) : value_(value) {}
  explicit ZrObject(long value) : value_(int64_t{value}) {}
  explicit ZrObject(unsigned long value) : value_(uint64_t{value}) {}
  explicit ZrObject(long long value) : value_(int64_t{value}) {}
  explicit ZrObject(unsigned long long value) : value_(uint64_t{value}) {}
  explicit ZrObject(float value) : value_(value) {}
  explicit ZrObject(double value) : value_(value) {}
  /// A template, so that no pointer turns into a flag.
  template <std::same_as<bool> Bool>
  explicit ZrObject(Bool value) : value_(std::in_place_type<bool>, value) {}
  explicit ZrObject(std::string_view text);
  /// A null pointer makes a node of the null kind.
  explicit ZrObject(const char* text);
  explicit ZrObject(ZrVector elements);
  explicit ZrObject(ZrMap members);
  ~ZrObject() override;

  static engine::Shared<ZrObject> map();
  static engine::Shared<ZrObject> map(std::initializer_list<std::pair<std::string_view, Item>> members);
  static engine::Shared<ZrObject> list();
  static engine::Shared<ZrObject> list(std::initializer_list<Item> elements);
  /// A new node: a map or a vector, or of the null kind when the text is not JSON.
  static engine::Shared<ZrObject> fromJson(std::string_view text);
  /// A copy that shares no node with this one.
  engine::Shared<ZrObject> clone() const;

  /// For reading through a pointer that may be null: the node, or else a node of the null kind.
  static const ZrObject& orNull(const ZrObject* node);

  ZrObjectType getType() const { return static_cast<ZrObjectType>(value_.index()); }
  bool isNull() const { return getType() == ZrObjectType::Null; }
  bool isString() const { return getType() == ZrObjectType::String; }
  bool isVector() const { return getType() == ZrObjectType::Vector; }
  bool isMap() const { return getType() == ZrObjectType::Map; }
  /// Of one of the four integer kinds: a count or an amount that a text, a flag or a fraction is not.
  bool isWholeNumber() const {
    const ZrObjectType type = getType();
    return type == ZrObjectType::Int || type == ZrObjectType::Uint || type == ZrObjectType::Int64 ||
           type == ZrObjectType::Uint64;
  }
  /// The value of a whole number that 64 signed bits hold; none for any other kind or a larger number.
  std::optional<int64_t> wholeNumber() const;
  /// Of a vector or a map; 0 for every other kind.
  size_t size() const;
  bool hasKey(std::string_view key) const { return at(key) != nullptr; }

  /// Null when there is no such element or member.
  ZrObject* at(size_t index) const;
  ZrObject* at(std::string_view key) const;
  /// A node of the null kind when there is no such element or member, so that reads can be chained.
  const ZrObject& operator[](size_t index) const { return orNull(at(index)); }
  const ZrObject& operator[](std::string_view key) const { return orNull(at(key)); }

  /// For walking; empty for any other kind.
  const ZrVector& elements() const;
  const ZrMap& members() const;
  /// For changing in place; null for any other kind.
  ZrVector* asVector() { return std::get_if<ZrVector>(&value_); }
  ZrMap* asMap() { return std::get_if<ZrMap>(&value_); }

  /// Reals are cut toward zero. A text counts as its leading integer, within 32 bits: "2.75" reads 2.
  int asInt() const { return static_cast<int>(asUint64()); }
  unsigned asUint() const { return static_cast<unsigned>(asUint64()); }
  uint8_t asByte() const { return static_cast<uint8_t>(asUint64()); }
  int64_t asInt64() const { return static_cast<int64_t>(asUint64()); }
  uint64_t asUint64() const;
  float asFloat() const;
  double asDouble() const;
  bool asBool() const { return asDouble() != 0; }
  /// Reals have six significant digits; a bool is "1" or "0"; containers give an empty text.
  std::string asString() const;
  std::string description() const { return {}; }

  /// A key that is present wins over the fallback, whatever it holds.
  ZrObject* getObjectByKey(std::string_view key, const ZrObject* /*unused*/ = nullptr) const {
    return at(key);
  }
  int getIntByKey(std::string_view key, int fallback = 0) const;
  int64_t getInt64ByKey(std::string_view key, int64_t fallback = 0) const;
  std::string getStringByKey(std::string_view key, std::string_view fallback = {}) const;

  /// Appends to a vector, or sets a map's member `key`. Any other node becomes the value itself.
  template <class T>
  requires std::constructible_from<ZrObject, T> ZrObject* add(T&& value, std::string_view key = {}) {
    return addValue(engine::make<ZrObject>(std::forward<T>(value)), key);
  }
  /// Shares `node` (a null pointer counts as a node of the null kind). Only a vector or a map takes it.
  ZrObject* add(engine::Shared<ZrObject> node, std::string_view key = {});
  /// Takes a member out of a map.
  void remove(std::string_view key);

  /// Changes the kind, to its zero or empty value. Asking for the present kind changes nothing.
  void resetType(ZrObjectType type);
  /// Zeroes or empties the value and keeps the kind.
  void clear();

  /// Fills this node from JSON with an object or an array at the root and returns it; a map or vector keeps
  /// what it holds. Text that does not parse changes nothing. XML is only logged, and gives null.
  ZrObject* parser(std::string_view text, InputType type = InputType::Json);
  ZrObject* parser(const char* bytes, size_t length, InputType type = InputType::Json) {
    return parser(std::string_view(bytes, length), type);
  }
  ZrObject* parser(const JsonValue& json);
  /// Compact JSON. Reals keep six significant digits; NaN and infinity are written as null.
  std::string toString(InputType type = InputType::Json) const;
  void toValue(JsonValue& json, JsonAllocator& allocator) const;

 private:
  ZrObject* addValue(engine::Shared<ZrObject> fresh, std::string_view key);

  ZrObjectValue value_;
};

/// An entry of `ZrObject::map` or `ZrObject::list`: a node, or anything that a node can be made from.
class ZrObject::Item {
 public:
  template <class T>
  requires std::constructible_from<ZrObject, const T&> Item(const T& value)
      : node_(engine::make<ZrObject>(value)) {}
  Item(engine::Shared<ZrObject> node) : node_(std::move(node)) {}
  Item(ZrObject* node) : node_(node) {}

 private:
  friend class ZrObject;

  engine::Shared<ZrObject> node_;
};

}  // namespace tarvo

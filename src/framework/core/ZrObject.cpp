#include "framework/core/ZrObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Immortal.h"
#include "framework/core/Format.h"

namespace tarvo {
namespace {

using engine::Shared;

int32_t leadingInteger(const std::string& text) {
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(
      std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

/// Cuts toward zero. What no 64-bit integer can hold reads 0.
uint64_t truncatedBits(double value) {
  if (!(value >= -0x1p63 && value < 0x1p64)) return 0;
  return value < 0 ? static_cast<uint64_t>(static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
}

template <class Number>
Number toNumber(const ZrObjectValue& value) {
  return std::visit(
      []<class Held>(const Held& held) -> Number {
        if constexpr (std::is_floating_point_v<Held> && std::is_integral_v<Number>) {
          return truncatedBits(held);
        } else if constexpr (std::is_arithmetic_v<Held>) {
          return static_cast<Number>(held);
        } else if constexpr (std::is_same_v<Held, std::string>) {
          return static_cast<Number>(leadingInteger(held));
        } else {
          return 0;
        }
      },
      value);
}

template <size_t Index = 0>
ZrObjectValue zeroOf(size_t kind) {
  if constexpr (Index < std::variant_size_v<ZrObjectValue>) {
    return kind == Index ? ZrObjectValue(std::in_place_index<Index>) : zeroOf<Index + 1>(kind);
  } else {
    return {};
  }
}

}  // namespace

ZrObject::ZrObject() = default;
ZrObject::ZrObject(std::string_view text) : value_(std::string(text)) {}
ZrObject::ZrObject(const char* text) {
  if (text) value_ = std::string(text);
}
ZrObject::ZrObject(ZrVector elements) : value_(std::move(elements)) {}
ZrObject::ZrObject(ZrMap members) : value_(std::move(members)) {}
ZrObject::~ZrObject() = default;

Shared<ZrObject> ZrObject::map() { return engine::make<ZrObject>(ZrMap()); }

Shared<ZrObject> ZrObject::map(std::initializer_list<std::pair<std::string_view, Item>> members) {
  Shared<ZrObject> node = map();
  for (const auto& [key, item] : members) node->add(item.node_, key);
  return node;
}

Shared<ZrObject> ZrObject::list() { return engine::make<ZrObject>(ZrVector()); }

Shared<ZrObject> ZrObject::list(std::initializer_list<Item> elements) {
  Shared<ZrObject> node = list();
  for (const Item& item : elements) node->add(item.node_);
  return node;
}

Shared<ZrObject> ZrObject::clone() const {
  Shared<ZrObject> copy = engine::make<ZrObject>();
  copy->value_ = value_;
  if (ZrVector* children = copy->asVector()) {
    for (auto& child : *children) child = child->clone();
  } else if (ZrMap* children = copy->asMap()) {
    for (auto& [key, child] : *children) child = child->clone();
  }
  return copy;
}

const ZrObject& ZrObject::orNull(const ZrObject* node) {
  return node ? *node : engine::immortal<const ZrObject>();
}

size_t ZrObject::size() const { return isMap() ? members().size() : elements().size(); }

ZrObject* ZrObject::at(size_t index) const {
  return index < elements().size() ? elements()[index].get() : nullptr;
}

ZrObject* ZrObject::at(std::string_view key) const {
  const auto found = members().find(key);
  return found != members().end() ? found->second.get() : nullptr;
}

const ZrVector& ZrObject::elements() const {
  return isVector() ? std::get<ZrVector>(value_) : engine::immortal<const ZrVector>();
}

const ZrMap& ZrObject::members() const {
  return isMap() ? std::get<ZrMap>(value_) : engine::immortal<const ZrMap>();
}

std::optional<int64_t> ZrObject::wholeNumber() const {
  if (!isWholeNumber()) return std::nullopt;
  const ZrObjectType type = getType();
  const bool isUnsigned = type == ZrObjectType::Uint || type == ZrObjectType::Uint64;
  if (isUnsigned && asUint64() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    return std::nullopt;
  return asInt64();
}

uint64_t ZrObject::asUint64() const { return toNumber<uint64_t>(value_); }
float ZrObject::asFloat() const { return toNumber<float>(value_); }
double ZrObject::asDouble() const { return toNumber<double>(value_); }

std::string ZrObject::asString() const {
  switch (getType()) {
    case ZrObjectType::Char:
      return std::string(1, static_cast<char>(asByte()));
    case ZrObjectType::Int:
    case ZrObjectType::Int64:
    case ZrObjectType::Bool:
      return std::to_string(asInt64());
    case ZrObjectType::Uint:
    case ZrObjectType::Uint64:
      return std::to_string(asUint64());
    case ZrObjectType::Float:
    case ZrObjectType::Double:
      return formatText("%g", asDouble());
    case ZrObjectType::String:
      return std::get<std::string>(value_);
    default:
      return {};
  }
}

int ZrObject::getIntByKey(std::string_view key, int fallback) const {
  const ZrObject* member = at(key);
  return member ? member->asInt() : fallback;
}

int64_t ZrObject::getInt64ByKey(std::string_view key, int64_t fallback) const {
  const ZrObject* member = at(key);
  return member ? member->asInt64() : fallback;
}

std::string ZrObject::getStringByKey(std::string_view key, std::string_view fallback) const {
  const ZrObject* member = at(key);
  return member ? member->asString() : std::string(fallback);
}

ZrObject* ZrObject::add(Shared<ZrObject> node, std::string_view key) {
  if (!node) node = engine::make<ZrObject>();
  if (ZrVector* children = asVector()) {
    children->push_back(std::move(node));
  } else if (ZrMap* children = asMap()) {
    children->insert_or_assign(std::string(key), std::move(node));
  }
  return this;
}

ZrObject* ZrObject::addValue(Shared<ZrObject> fresh, std::string_view key) {
  if (isVector() || isMap()) return add(std::move(fresh), key);
  value_ = std::move(fresh->value_);
  return this;
}

void ZrObject::remove(std::string_view key) {
  if (ZrMap* children = asMap()) children->erase(std::string(key));
}

void ZrObject::resetType(ZrObjectType type) {
  if (type != getType()) value_ = zeroOf(static_cast<size_t>(type));
}

void ZrObject::clear() { value_ = zeroOf(value_.index()); }

}  // namespace tarvo

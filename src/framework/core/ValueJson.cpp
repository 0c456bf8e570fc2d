/*
 * Converts between engine values and JSON by way of a tree of `ZrObject` nodes, which does the
 * actual parsing and printing. `nodeOf` builds that tree from a value and `valueOf` walks it back,
 * both by recursion through lists and maps. The public functions combine these two, apart from the
 * URL parameters, which are joined directly. A round trip keeps the content but not each kind: a
 * byte returns as an int and a float as a double.
 */
#include "framework/core/ValueJson.h"

#include "framework/core/ZrObject.h"

namespace tarvo {
namespace {

using engine::make;
using engine::Value;

engine::Shared<ZrObject> nodeOf(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Byte:
    case Value::Kind::Int:
      return make<ZrObject>(value.asInt());
    case Value::Kind::Unsigned:
      return make<ZrObject>(value.asUnsigned());
    case Value::Kind::Float:
    case Value::Kind::Double:
      return make<ZrObject>(value.asDouble());
    case Value::Kind::Bool:
      return make<ZrObject>(value.asBool());
    case Value::Kind::Text:
      return make<ZrObject>(value.asString());
    case Value::Kind::List: {
      ZrVector elements;
      for (const Value& item : value.asList()) elements.push_back(nodeOf(item));
      return make<ZrObject>(std::move(elements));
    }
    case Value::Kind::Map: {
      ZrMap members;
      for (const auto& [key, member] : value.asMap()) members.emplace(key, nodeOf(member));
      return make<ZrObject>(std::move(members));
    }
    default:
      // An empty value gets a node of its own, not a null pointer, so callers can dereference the
      // result unchecked.
      return make<ZrObject>();
  }
}

Value valueOf(const ZrObject& node) {
  switch (node.getType()) {
    case ZrObjectType::Char:
    case ZrObjectType::Int:
      return node.asInt();
    case ZrObjectType::Uint:
    case ZrObjectType::Int64:
    case ZrObjectType::Uint64:
      // The three wider integer types share this branch, and the sign decides: 3000000000 becomes
      // an unsigned value, while -3000000000, which has no unsigned form, becomes a double.
      return node.asDouble() < 0 ? Value(node.asDouble()) : Value(node.asUint64());
    case ZrObjectType::Float:
    case ZrObjectType::Double:
      return node.asDouble();
    case ZrObjectType::Bool:
      return node.asBool();
    case ZrObjectType::String:
      return node.asString();
    case ZrObjectType::Vector: {
      engine::ValueList list;
      for (const auto& element : node.elements()) list.push_back(valueOf(*element));
      return list;
    }
    case ZrObjectType::Map: {
      engine::ValueMap map;
      for (const auto& [key, member] : node.members()) map.emplace(key, valueOf(*member));
      return map;
    }
    default:
      return {};
  }
}

bool isContainer(const Value& value) { return value.isList() || value.isMap(); }

}  // namespace

std::string convertValueToJsonString(const Value& value) {
  return isContainer(value) ? nodeOf(value)->toString() : "null";
}

void convertValueToJson(const Value& value, JsonValue& json, JsonAllocator& allocator) {
  nodeOf(value)->toValue(json, allocator);
}

int setValue(JsonValue& json, const Value& value, JsonAllocator& allocator) {
  // Returns before `json` is touched, so the caller finds it as it was.
  if (isContainer(value)) return 1;
  convertValueToJson(value, json, allocator);
  return 0;
}

// The temporary node lives until the end of the full expression, so it is still there while
// `valueOf` walks the tree.
Value convertJsonToValueMap(const JsonValue& json) { return valueOf(*make<ZrObject>()->parser(json)); }

Value convertStringJsonToValueMap(std::string_view text) { return valueOf(*ZrObject::fromJson(text)); }

std::string convertMapToUrlParmams(const engine::ValueMap& map) {
  std::string text;
  for (const auto& [key, value] : map) {
    // A pair adds at least "=", so the text is empty only before the first one, even if its key
    // and value are empty. Pairs follow the order of the map.
    if (!text.empty()) text += '&';
    text += key + '=' + value.asString();
  }
  return text;
}

}  // namespace tarvo

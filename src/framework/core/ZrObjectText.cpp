// Reading and writing values as JSON and XML.
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

#include "framework/core/Format.h"
#include "framework/core/XMLAdapter.h"
#include "framework/core/ZrObject.h"

namespace tarvo {
namespace {

/// Reading, writing and freeing a tree all recurse. Our own documents nest fewer than ten deep.
constexpr int kDeepestNesting = 128;

bool nestsTooDeep(std::string_view json) {
  int depth = 0;
  bool inText = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '"') {
      inText = !inText;
    } else if (inText) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestNesting) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

/// Stored files and request signatures rely on reals being written with "%g".
class CompactWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
 public:
  using Writer::Writer;

  bool Double(double value) {
    if (!std::isfinite(value)) return Null();
    const std::string text = formatText("%g", value);
    return RawValue(text.data(), text.size(), rapidjson::kNumberType);
  }
};

JsonValue jsonText(const std::string& text, JsonAllocator& allocator) {
  return JsonValue(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

engine::Shared<ZrObject> nodeOf(const JsonValue& json) {
  auto node = engine::make<ZrObject>();
  node->parser(json);
  return node;
}

ZrObjectValue scalarOf(const JsonValue& json) {
  if (json.IsString()) return std::string(json.GetString());  // up to its first NUL
  if (json.IsBool()) return json.GetBool();
  if (json.IsInt()) return json.GetInt();
  if (json.IsUint()) return json.GetUint();
  if (json.IsInt64()) return json.GetInt64();
  if (json.IsUint64()) return json.GetUint64();
  return json.GetDouble();
}

}  // namespace

engine::Shared<ZrObject> ZrObject::fromJson(std::string_view text) {
  auto node = engine::make<ZrObject>();
  node->parser(text);
  return node;
}

ZrObject* ZrObject::parser(std::string_view text, InputType type) {
  if (type != InputType::Json) {
    XMLAdapter adapter;
    engine::readXml(text, adapter);
    return nullptr;
  }
  if (nestsTooDeep(text)) return this;

  const std::string terminated(text);
  rapidjson::Document document;
  document.Parse(terminated.c_str());
  if (document.HasParseError() || !(document.IsObject() || document.IsArray())) return this;
  return parser(document);
}

ZrObject* ZrObject::parser(const JsonValue& json) {
  if (json.IsObject()) {
    resetType(ZrObjectType::Map);
    for (const auto& member : json.GetObject()) add(nodeOf(member.value), member.name.GetString());
  } else if (json.IsArray()) {
    resetType(ZrObjectType::Vector);
    for (const auto& element : json.GetArray()) add(nodeOf(element));
  } else if (!json.IsNull()) {
    value_ = scalarOf(json);
  }
  return this;
}

std::string ZrObject::toString(InputType type) const {
  if (type != InputType::Json) return {};
  rapidjson::Document document;
  toValue(document, document.GetAllocator());
  rapidjson::StringBuffer text;
  CompactWriter writer(text);
  document.Accept(writer);
  return {text.GetString(), text.GetSize()};
}

void ZrObject::toValue(JsonValue& json, JsonAllocator& allocator) const {
  const auto childValue = [&allocator](const engine::Shared<ZrObject>& child) {
    JsonValue value;
    child->toValue(value, allocator);
    return value;
  };
  switch (getType()) {
    case ZrObjectType::Null:
      json.SetNull();
      break;
    case ZrObjectType::Char:
    case ZrObjectType::Int:
    case ZrObjectType::Uint:
    case ZrObjectType::Int64:
      json.SetInt64(asInt64());
      break;
    case ZrObjectType::Uint64:
      json.SetUint64(asUint64());
      break;
    case ZrObjectType::Float:
    case ZrObjectType::Double:
      json.SetDouble(asDouble());
      break;
    case ZrObjectType::Bool:
      json.SetBool(asBool());
      break;
    case ZrObjectType::String:
      json = jsonText(std::get<std::string>(value_), allocator);
      break;
    case ZrObjectType::Vector:
      json.SetArray();
      for (const auto& child : elements()) json.PushBack(childValue(child), allocator);
      break;
    case ZrObjectType::Map:
      json.SetObject();
      for (const auto& [key, child] : members()) {
        json.AddMember(jsonText(key, allocator), childValue(child), allocator);
      }
      break;
  }
}

}  // namespace tarvo

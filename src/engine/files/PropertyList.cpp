/*
 * Turns XML property lists into value maps and back by two recursive walks, one over pugixml nodes
 * and one over values. A value that cannot be read, however deep, refuses the whole list, passed
 * up as an empty optional. The functions that work on files add the look-up, the setting aside of
 * damaged files and the atomic replacement.
 */
#include "engine/files/PropertyList.h"

#include <pugixml.hpp>

#include <limits>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "engine/files/SetAside.h"

namespace engine::plist {
namespace {

/// Reading a list and freeing it both recurse.
constexpr int kDeepestNesting = 64;

// The size of the number picks the kind. With a 32-bit int, 2147483647 stays an int and 2147483648
// is kept unsigned; what lies below the smallest int becomes a double.
Value integerOf(const Value& digits) {
  if (digits.asUnsigned() > uint64_t{std::numeric_limits<int>::max()}) return digits.asUnsigned();
  if (digits.asDouble() < std::numeric_limits<int>::min()) return digits.asDouble();
  return digits.asInt();
}

// Declared ahead, since the readers of dictionaries and lists call it for their members and it
// calls them.
std::optional<Value> valueOf(pugi::xml_node element, int depth);

/// The node itself if it is an element, or else the next one that is.
pugi::xml_node elementFrom(pugi::xml_node node) {
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node;
}

// Pairs each key with the next element after it, passing over comments and text between them. A
// key at the end, or one followed by another key, has no readable value and refuses the list.
std::optional<ValueMap> mapOf(pugi::xml_node dict, int depth) {
  ValueMap map;
  for (const pugi::xml_node key : dict.children("key")) {
    std::optional<Value> value = valueOf(elementFrom(key.next_sibling()), depth + 1);
    if (!value) return std::nullopt;
    // Of two equal keys the later one wins.
    map.insert_or_assign(key.text().get(), std::move(*value));
  }
  return map;
}

std::optional<ValueList> listOf(pugi::xml_node array, int depth) {
  ValueList list;
  for (auto item = elementFrom(array.first_child()); item; item = elementFrom(item.next_sibling())) {
    std::optional<Value> value = valueOf(item, depth + 1);
    if (!value) return std::nullopt;
    list.push_back(std::move(*value));
  }
  return list;
}

std::optional<Value> valueOf(pugi::xml_node element, int depth) {
  // The root's members are at depth 1. A value at depth 64 is still read, and one at 65 refuses
  // the whole list, which bounds the stack.
  if (depth > kDeepestNesting) return std::nullopt;
  const std::string_view kind = element.name();
  const Value text = element.text().get();
  if (kind == "dict") return mapOf(element, depth);
  if (kind == "array") return listOf(element, depth);
  // Data and dates are kept as their text, undecoded, so writing the map again makes plain strings
  // of them.
  if (kind == "string" || kind == "data" || kind == "date") return text;
  if (kind == "integer") return integerOf(text);
  if (kind == "real") return text.asDouble();
  if (kind == "true" || kind == "false") return kind == "true";
  return std::nullopt;
}

/// Null for the kinds that a property list cannot hold.
const char* elementNameFor(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Byte:
    case Value::Kind::Int:
    case Value::Kind::Unsigned:
      return "integer";
    case Value::Kind::Float:
    case Value::Kind::Double:
      return "real";
    case Value::Kind::Bool:
      return value.asBool() ? "true" : "false";
    case Value::Kind::Text:
      return "string";
    case Value::Kind::List:
      return "array";
    case Value::Kind::Map:
      return "dict";
    default:
      return nullptr;
  }
}

// Both loops run whatever the kind, so a value that is neither a list nor a map has to give an
// empty one here.
void append(pugi::xml_node parent, const Value& value) {
  if (!elementNameFor(value)) return;
  pugi::xml_node element = parent.append_child(elementNameFor(value));
  for (const Value& item : value.asList()) append(element, item);
  for (const auto& [key, member] : value.asMap()) {
    // Checked before the key is written: a key without its value would make the list unreadable to
    // `mapOf`.
    if (!elementNameFor(member)) continue;
    element.append_child("key").text().set(key.c_str());
    append(element, member);
  }
  const std::string text = value.asString();
  // The element's name already says which Bool it is. An empty text leaves a bare element, which
  // reads back as an empty text.
  if (value.kind() != Value::Kind::Bool && !text.empty()) element.text().set(text.c_str());
}

// pugixml hands over its output in pieces, which are joined here.
struct TextWriter : pugi::xml_writer {
  void write(const void* bytes, size_t size) override { text.append(static_cast<const char*>(bytes), size); }
  std::string text;
};

}  // namespace

std::optional<ValueMap> parse(std::string_view xml) {
  // A stored text must come back as it was: with its carriage returns, and when it is all blanks.
  constexpr unsigned kOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_utf8)) return std::nullopt;
  const pugi::xml_node root = elementFrom(document.child("plist").first_child());
  // A missing or empty plist element gives a null node, whose name is empty, so it is refused here
  // too.
  if (std::string_view(root.name()) != "dict") return std::nullopt;
  return mapOf(root, 0);
}

std::string format(const ValueMap& map) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("plist");
  root.append_attribute("version").set_value("1.0");
  append(root, map);
  TextWriter writer;
  document.save(writer, "  ");
  // A member is not moved on return by itself; without the move the whole text would be copied.
  return std::move(writer.text);
}

ValueMap read(std::string_view name) {
  const std::string path = files::resolve(name);
  // A name that is not found gives an empty map without a log line; a file that does not parse is
  // logged.
  if (path.empty()) return {};
  std::optional<ValueMap> map = parse(files::read(path).value_or(""));
  if (!map) log("%s is not a property list", path.c_str());
  return std::move(map).value_or(ValueMap());
}

ValueMap readOrSetAside(const std::string& path) {
  // Asks for anything of that name, since `resolve` finds regular files only and a folder would
  // pass for a missing file.
  if (!files::isTaken(path)) return {};
  // A folder, or a file above the default limit, gives no bytes and so is set aside like a damaged
  // one.
  if (const std::optional<std::string> bytes = files::read(path)) {
    if (std::optional<ValueMap> values = parse(*bytes)) return std::move(*values);
  }
  log("%s is damaged and is set aside", path.c_str());
  files::setAside(path);
  return {};
}

bool write(const std::string& path, const ValueMap& map) { return files::writeAtomically(path, format(map)); }

}  // namespace engine::plist

/*
 * Expands the template elements of a drawing into plain SVG by walking its tree and appending to a
 * target node. Template elements add their children's expansion directly to the target and leave
 * no element of their own, while others are copied with their expressions worked out. Loops and
 * includes call back into the same walk with altered values. Parsed files are kept, and a stack of
 * the includes in progress stops a file from including itself.
 */
#include "bake/art/Templates.h"

#include <algorithm>
#include <filesystem>

#include "bake/BakeError.h"

namespace bake {
namespace {

constexpr std::string_view kDefaultPrefix = "data-";

std::string required(pugi::xml_node element, const char* name, const Values& values) {
  const pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) throw BakeError("<" + std::string(element.name()) + "> needs '" + name + "'");
  return substitute(attribute.value(), values);
}

}  // namespace

void addAttributes(pugi::xml_node element, Values& values) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    // The right side is worked out first, so an attribute may build on the earlier value of its
    // own name.
    values[attribute.name()] = substitute(attribute.value(), values);
  }
}

pugi::xml_node Templates::load(const std::string& file) {
  auto found = documents_.find(file);
  // Each file is parsed once. Adding to a map does not move its other entries, so nodes handed out
  // earlier stay valid.
  if (found == documents_.end()) found = documents_.emplace(file, readXml(bakery_, file)).first;
  return found->second.document_element();
}

// Looks beside the referring file first, then from art/. From art/table/a.xml, "b.svg" means
// art/table/b.svg if that exists, otherwise art/b.svg.
std::string Templates::resolve(const std::string& reference, const std::string& file) const {
  const std::string beside = (std::filesystem::path(file).parent_path() / reference).lexically_normal();
  return std::filesystem::exists(bakery_.sourcePath(beside)) ? beside : "art/" + reference;
}

// The values are a copy, so what a <let> sets reaches its later siblings and their children but
// ends with the enclosing element.
void Templates::expand(pugi::xml_node source, const std::string& file, Values values, pugi::xml_node target) {
  for (const pugi::xml_node node : source.children()) {
    const std::string_view name = node.name();
    if (node.type() != pugi::node_element) {
      target.append_child(pugi::node_pcdata).set_value(substitute(node.value(), values).c_str());
    } else if (name == "let") {
      addAttributes(node, values);
    } else if (name == "if") {
      if (holds(required(node, "test", values), values)) expand(node, file, values, target);
    } else if (name == "each") {
      for (const Values& row : rows(node, file, values)) expand(node, file, row, target);
    } else if (name == "repeat") {
      repeat(node, file, values, target);
    } else if (name == "include") {
      // Rows are data for rows() and are left out of the drawing.
      include(node, file, values, target);
    } else if (name != "row") {
      pugi::xml_node copy = target.append_child(node.name());
      for (const pugi::xml_attribute attribute : node.attributes()) {
        copy.append_attribute(attribute.name()) = substitute(attribute.value(), values).c_str();
      }
      if (node.first_child()) expand(node, file, values, copy);
    }
  }
}

std::vector<Values> Templates::rows(pugi::xml_node element, const std::string& file, const Values& values) {
  // The element's own rows come before those of the file.
  std::vector<pugi::xml_node> tables = {element};
  if (element.attribute("rows")) tables.push_back(load(resolve(required(element, "rows", values), file)));

  std::vector<Values> result;
  for (const pugi::xml_node table : tables) {
    for (const pugi::xml_node row : table.children("row")) {
      Values extended = values;
      addAttributes(row, extended);
      // Without a "where" the test is "1", which keeps the row. It sees the row's own values.
      if (holds(element.attribute("where").as_string("1"), extended)) result.push_back(std::move(extended));
    }
  }
  return result;
}

void Templates::repeat(pugi::xml_node element, const std::string& file, Values values,
                       pugi::xml_node target) {
  constexpr double kRounding = 1e-6;  // lets a fractional step reach the end
  const std::string variable = required(element, "var", values);
  const double from = toNumber(required(element, "from", values));
  const double to = toNumber(required(element, "to", values));
  const double step = toNumber(substitute(element.attribute("step").as_string("1"), values));
  // Dividing by 0 could give an infinite number of turns.
  if (step == 0) throw BakeError("<repeat> has a step of 0");
  // Each value is computed from the turn, so errors do not add up. From 0 to 0.3 by 0.1 the
  // division gives slightly under 3, and kRounding saves the fourth turn. A negative step counts
  // down; one that leads away from "to" gives no turns.
  for (int turn = 0; turn <= (to - from) / step + kRounding; ++turn) {
    values[variable] = fromNumber(from + turn * step);
    expand(element, file, values, target);
  }
}

void Templates::include(pugi::xml_node element, const std::string& file, const Values& values,
                        pugi::xml_node target) {
  const std::string included = resolve(required(element, "src", values), file);
  // Holds only the files being expanded now, so a file may be included twice side by side but not
  // within itself, even by way of others.
  if (std::count(including_.begin(), including_.end(), included) > 0) {
    throw BakeError(included, "includes itself");
  }
  const pugi::xml_node root = load(included);

  Values inner = values;
  // A different prefix for each include, "use1_", "use2_" and so on, from which a file used twice
  // can form distinct ids. An "id" on the include element replaces it.
  inner["id"] = "use" + std::to_string(++includeCount_) + "_";
  for (const pugi::xml_attribute given : element.attributes()) {
    // Uses the includer's values, not inner, so "id" here still means the includer's.
    inner[given.name()] = substitute(given.value(), values);
  }
  including_.push_back(included);
  within(included, [&] {
    for (const pugi::xml_attribute fallback : root.attributes()) {
      if (!std::string_view(fallback.name()).starts_with(kDefaultPrefix)) continue;
      const char* name = fallback.name() + kDefaultPrefix.size();
      // With data-size="10" on the root, size is 10 unless the include element gives it; a size
      // merely inherited from the includer is overridden. Defaults may use the given values and
      // earlier defaults.
      if (!element.attribute(name)) inner[name] = substitute(fallback.value(), inner);
    }
    expand(root, included, inner, target);
  });
  including_.pop_back();
}

}  // namespace bake

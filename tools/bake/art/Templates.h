// Expands a drawing's expressions, includes and loops into plain SVG.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/Xml.h"
#include "bake/art/Expression.h"

namespace bake {

class Templates {
 public:
  explicit Templates(const Bakery& bakery) : bakery_(bakery) {}

  /// The root element of a source, which lives as long as this object.
  pugi::xml_node load(const std::string& file);

  /// Appends the expansion of the children of `source`, an element of `file`, to `target`.
  void expand(pugi::xml_node source, const std::string& file, Values values, pugi::xml_node target);

  /// `values` together with each row of `element`: those of its "rows" table and its own, less the ones that
  /// fail its "where".
  std::vector<Values> rows(pugi::xml_node element, const std::string& file, const Values& values);

  /// Numbers includes from the start again, so that one picture's SVG does not depend on another's.
  void beginPicture() { includeCount_ = 0; }

 private:
  std::string resolve(const std::string& reference, const std::string& file) const;
  void include(pugi::xml_node element, const std::string& file, const Values& values, pugi::xml_node target);
  void repeat(pugi::xml_node element, const std::string& file, Values values, pugi::xml_node target);

  const Bakery& bakery_;
  std::map<std::string, pugi::xml_document> documents_;
  std::vector<std::string> including_;
  int includeCount_ = 0;
};

/// Adds the attributes of `element` to `values` in order, so that each may use those before it.
void addAttributes(pugi::xml_node element, Values& values);

}  // namespace bake

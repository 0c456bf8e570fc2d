/*
 * Parses sources into pugixml documents and prints nodes back to text.
 */
#include "bake/Xml.h"

#include <algorithm>
#include <sstream>

#include "bake/BakeError.h"

namespace bake {

pugi::xml_document readXml(const Bakery& bakery, const std::string& relative) {
  const std::string text = bakery.read(relative);
  pugi::xml_document document;
  // `load_buffer` copies the text, so the document may outlive it.
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) {
    const std::string before = text.substr(0, static_cast<size_t>(result.offset));
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    throw BakeError(relative + ":" + std::to_string(line), result.description());
  }
  return document;
}

std::string xmlText(const pugi::xml_node& node, unsigned format) {
  std::ostringstream text;
  node.print(text, " ", format);
  return std::move(text).str();
}

}  // namespace bake

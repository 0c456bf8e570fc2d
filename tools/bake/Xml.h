// Reading and writing XML.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "bake/Bakery.h"

namespace bake {

/// Parses a source; an error names its file and line.
pugi::xml_document readXml(const Bakery& bakery, const std::string& relative);

std::string xmlText(const pugi::xml_node& node, unsigned format = pugi::format_raw);

}  // namespace bake

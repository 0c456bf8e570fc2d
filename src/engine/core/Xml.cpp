#include "engine/core/Xml.h"

#include <pugixml.hpp>

namespace engine {
namespace {

void enter(pugi::xml_node node, XmlDelegate& delegate) {
  if (node.type() != pugi::node_element) return delegate.textHandler(node.value());
  XmlAttributes attributes;
  for (const pugi::xml_attribute attribute : node.attributes()) {
    attributes.emplace_back(attribute.name(), attribute.value());
  }
  delegate.startElement(node.name(), attributes);
}

/// Closes `node` and every ancestor that it ends, and gives the node that follows.
pugi::xml_node leave(pugi::xml_node node, XmlDelegate& delegate) {
  for (; node; node = node.parent()) {
    if (node.type() == pugi::node_element) delegate.endElement(node.name());
    if (node.next_sibling()) break;
  }
  return node.next_sibling();
}

}  // namespace

bool readXml(std::string_view text, XmlDelegate& delegate) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return false;
  // A loop, so that deep nesting cannot overflow the stack.
  for (pugi::xml_node node = document.first_child(); node;) {
    enter(node, delegate);
    node = node.first_child() ? node.first_child() : leave(node, delegate);
  }
  return true;
}

}  // namespace engine

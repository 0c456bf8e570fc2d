// Reads an XML document and reports its pieces in order.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Names and values, in document order.
using XmlAttributes = std::vector<std::pair<std::string, std::string>>;

class XmlDelegate {
 public:
  virtual ~XmlDelegate() = default;

  virtual void startElement(const std::string& name, const XmlAttributes& attributes) = 0;
  virtual void endElement(const std::string& name) = 0;
  virtual void textHandler(const std::string& text) = 0;
};

/// False, with nothing reported, when the text is not well-formed.
bool readXml(std::string_view text, XmlDelegate& delegate);

}  // namespace engine

// Logs an XML document as it is read.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Xml.h"

namespace tarvo {

class XMLAdapter : public engine::XmlDelegate {
 public:
  void startElement(const std::string& name, const engine::XmlAttributes&) override {
    engine::log("start: %s", name.c_str());
  }
  void endElement(const std::string& name) override { engine::log("End: %s", name.c_str()); }
  void textHandler(const std::string& text) override { engine::log("Text: %s", text.c_str()); }
};

}  // namespace tarvo

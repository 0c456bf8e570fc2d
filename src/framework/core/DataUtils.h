// Base for shared objects that fill themselves from an XML document.
#pragma once

#include "engine/core/Shared.h"
#include "engine/core/Xml.h"

namespace tarvo {

class DataUtils : public engine::RefCounted, public engine::XmlDelegate {};

}  // namespace tarvo

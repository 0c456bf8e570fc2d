// JSON as replies, saved files and packets bring it: parsed, written, and read back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/core/ValueJson.h"
#include "framework/core/ZrObject.h"

namespace {

std::string rewritten(std::string_view text) { return tarvo::ZrObject::fromJson(text)->toString(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto tree = tarvo::ZrObject::fromJson(text);
  // A file that the game writes, reads and writes again must not drift. The first writing may still change
  // it: a real keeps six digits, and a negative zero reads back as zero.
  if (tree->isMap() || tree->isVector()) {
    const std::string once = rewritten(tree->toString());
    if (rewritten(once) != once) std::abort();
  }
  tarvo::convertValueToJsonString(tarvo::convertStringJsonToValueMap(text));
  return 0;
}

// Property lists, as settings, atlases and downloaded manifests hold them: read, written and read back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/files/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto map = engine::plist::parse({reinterpret_cast<const char*>(data), size});
  if (!map) return 0;
  // The settings are written and read back on every start: what comes back must write the same again.
  const std::string once = engine::plist::format(*map);
  const auto again = engine::plist::parse(once);
  if (!again || engine::plist::format(*again) != once) std::abort();
  return 0;
}

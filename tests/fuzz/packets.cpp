// Bytes from the game server's socket, cut into frames as the client cuts them. A frame that is read must
// come back the same when the game packs its payload again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/net/Package.h"

namespace {

using tarvo::Package;

void checkRepacked(Package& read) {
  if (read.getPackageData().empty()) return;
  std::string frame;
  if (read.pack(&frame) == 0) std::abort();
  if (frame.size() > Package::kLargestFrame) return;
  auto again = engine::make<Package>();
  if (again->readByte(frame) != frame.size() || again->getPackageData() != read.getPackageData())
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  auto package = engine::make<Package>();
  while (const size_t length = package->readByte(rest)) {
    if (length > rest.size()) std::abort();
    rest.remove_prefix(length);
    package->asObject();
    checkRepacked(*package);
    package = engine::make<Package>();
  }
  return 0;
}

// Downloaded archives, unpacked as the resource updater unpacks them, and compressed blocks on their own.
// Nothing may land outside the folder that the archive is unpacked into.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/Inflate.h"
#include "engine/files/AtomicFile.h"
#include "framework/core/Paths.h"
#include "fuzz/support/InMemory.h"
#include "support/paths/Paths.h"

namespace {

/// More than any seed unpacks to, and little enough to keep each run quick.
constexpr size_t kInflateLimit = size_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  engine::inflate(bytes, kInflateLimit);

  fuzz::keepTemporaryFilesInMemory();
  const support::TempDir room;
  const std::string archive = room / "update.zip";
  const std::string inside = room / "inside";
  if (!engine::files::writeAtomically(archive, bytes) || !tarvo::createFolderIfNeed(inside)) std::abort();
  tarvo::uncompressZip(archive, inside, tarvo::UnzipMode::IntoDestination);
  for (const auto& entry : std::filesystem::directory_iterator(room.path())) {
    if (entry.path() != archive && entry.path() != inside) std::abort();
  }
  return 0;
}

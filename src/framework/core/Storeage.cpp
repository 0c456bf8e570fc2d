#include "framework/core/Storeage.h"

#include <sys/stat.h>

#include <cerrno>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"

namespace tarvo {
namespace {

constexpr long kFailed = -1;

/// Only a regular file of a size that the game could have written: the read of a pipe in its place would
/// wait for ever, and that of a device such as /dev/zero would fill the memory.
bool isReadable(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return false;
  if (!S_ISREG(status.st_mode) || static_cast<size_t>(status.st_size) > engine::files::kLargestFile) {
    errno = EINVAL;
    return false;
  }
  return true;
}

}  // namespace

Storeage* Storeage::getInstance() { return &engine::immortal<Storeage>(); }

long Storeage::write(const std::string& path, std::string_view bytes) {
  return engine::files::writeAtomically(path, bytes) ? static_cast<long>(bytes.size()) : kFailed;
}

long Storeage::readFile(const std::string& path, std::string* contents) {
  contents->clear();
  if (path.empty()) return kFailed;
  std::FILE* file = isReadable(path) ? openFile(path, "rb") : nullptr;
  if (!file) engine::log("Error: %d", errno);
  const long length = readFile(file, contents);
  close(file);
  return length;
}

std::FILE* Storeage::openFile(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

long Storeage::readFile(std::FILE* file, std::string* contents) {
  contents->clear();
  if (!file) return kFailed;
  std::rewind(file);
  char chunk[BUFSIZ];
  while (const size_t count = std::fread(chunk, 1, sizeof chunk, file)) contents->append(chunk, count);
  if (!std::ferror(file)) return static_cast<long>(contents->size());
  contents->clear();
  return kFailed;
}

long Storeage::write(std::FILE* file, const void* bytes, size_t count) {
  return file ? static_cast<long>(std::fwrite(bytes, 1, count, file)) : kFailed;
}

void Storeage::close(std::FILE* file) {
  if (file) std::fclose(file);
}

}  // namespace tarvo

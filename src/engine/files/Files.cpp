/*
 * Keeps the asset root, the writable directory and the search paths behind one mutex, and turns
 * names into paths of regular files. Folders are stored with a closing "/", so that a name can be
 * appended as it is. Reading goes through the same look-up as resolving.
 */
#include "engine/files/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/files/AtomicFile.h"

namespace engine::files {
namespace {

struct Folders {
  std::mutex mutex;
  std::string assetRoot;
  std::string writable;
  std::vector<std::string> searchPaths;
};

Folders& folders() { return immortal<Folders>(); }

// An empty text stays empty: as "/" it would turn a relative search path into the root of the file
// system.
std::string withSlash(std::string_view folder) {
  std::string result(folder);
  if (!result.empty() && result.back() != '/') result += '/';
  return result;
}

std::string absoluteFolder(std::string_view folder) {
  std::error_code error;
  return withSlash(std::filesystem::absolute(folder, error).string());
}

// stat follows links, so a link to a regular file counts as one.
bool isFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// Creates each missing folder of a path that ends with "/"; those that exist keep their permissions.
bool createPrivateFolders(const std::string& path) {
  // The search starts at 1 to pass over the leading "/": "/a/b/" makes "/a" and then "/a/b". mkdir
  // also fails for a folder that exists, so its result is ignored and the access check decides.
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    ::mkdir(path.substr(0, slash).c_str(), S_IRWXU);
  }
  return ::access(path.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

void setAssetRoot(std::string_view folder) {
  const std::lock_guard lock(folders().mutex);
  folders().assetRoot = absoluteFolder(folder);
}

std::string assetRoot() {
  const std::lock_guard lock(folders().mutex);
  return folders().assetRoot;
}

bool setWritableDirectory(std::string_view folder) {
  const std::string path = absoluteFolder(folder);
  // A folder that cannot be used leaves the former one in place.
  if (!createPrivateFolders(path)) return false;
  // Held through the clean-up, so that no thread can learn the new folder from here and start a
  // draft that would then be removed.
  const std::lock_guard lock(folders().mutex);
  // Opened anew, before the game writes there: what a kill cut short is of no use to anyone.
  if (folders().writable != path) removeDrafts(path);
  folders().writable = path;
  return true;
}

std::string writableDirectory() {
  const std::lock_guard lock(folders().mutex);
  return folders().writable;
}

void addSearchPath(std::string_view folder) {
  const std::string path = withSlash(folder);
  const std::lock_guard lock(folders().mutex);
  auto& paths = folders().searchPaths;
  // Compared with the slash added, so "ui" and "ui/" are the same folder.
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

void clearSearchPaths() {
  const std::lock_guard lock(folders().mutex);
  folders().searchPaths.clear();
}

std::string resolve(std::string_view name) {
  // The system would cut such a name short and open another file.
  if (name.find('\0') != std::string_view::npos) return {};
  if (name.starts_with('/')) return isFile(std::string(name)) ? std::string(name) : std::string();

  const std::lock_guard lock(folders().mutex);
  const std::string& root = folders().assetRoot;
  if (std::string path = root + std::string(name); isFile(path)) return path;
  // With the root "/app/" and the search path "ui/", "a.png" is tried as "/app/a.png" and then as
  // "/app/ui/a.png".
  for (const std::string& folder : folders().searchPaths) {
    std::string path = folder.starts_with('/') ? folder : root + folder;
    if (isFile(path.append(name))) return path;
  }
  return {};
}

std::optional<std::string> read(std::string_view name, size_t limit) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(resolve(name).c_str(), "rbe"), std::fclose);
  struct stat status {};
  // The size is asked of the open file, not of its path, so it belongs to the bytes read below
  // even if the name is given to another file meanwhile.
  if (!file || ::fstat(fileno(file.get()), &status) != 0) return std::nullopt;
  const auto size = static_cast<size_t>(status.st_size);
  // Refused before any memory is set aside for it.
  if (size > limit) return std::nullopt;

  std::string bytes(size, '\0');
  // A file that has shrunk since its size was taken counts as unreadable.
  if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
  return bytes;
}

}  // namespace engine::files

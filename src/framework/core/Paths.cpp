/*
 * Handles paths as plain text with "/" between the parts, and unpacks archives on top of that.
 * `uncompressZip` settles the target folder, then gives the entries in turn to `extractEntry`,
 * which makes the folders on the way before it writes the file. One allowance of unpacked bytes is
 * shared by the whole archive. After a failure, the files already written stay where they are.
 */
#include "framework/core/Paths.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"
#include "engine/files/ZipReader.h"

namespace tarvo {
namespace {

constexpr size_t kLongestEntryName = 259;
/// A small archive can unpack to more than the disk holds.
constexpr size_t kLargestUnpackedArchive = size_t{512} << 20;

// The added slashes make ".." match only as a whole part of the path: "..", "a/.." and "a/../b"
// are refused, while "a..b" passes. A name starting with "/" is refused as well.
bool staysInside(const std::string& name) {
  return !name.empty() && !name.starts_with('/') && ('/' + name + '/').find("/../") == std::string::npos;
}

/// Takes the entry's size off `room`.
bool extractEntry(const engine::ZipReader& archive, size_t index, const std::string& folder, size_t& room) {
  const std::optional<std::string> name = archive.entryName(index);
  if (!name || name->size() > kLongestEntryName) return false;
  if (!staysInside(*name)) {
    engine::log("Passed over entry %s, which would land outside %s", name->c_str(), folder.c_str());
    // True, so that the loop in `uncompressZip` goes on with the next entry.
    return true;
  }
  // An archive need not list its folders, so "a/b/c.txt" first gets "a" and "a/b". For an entry
  // ending in "/" this is all the work there is.
  if (!createFolderInPath(folder, *name)) return false;
  if (name->ends_with('/')) return true;

  // The limit never exceeds `room`, which keeps the unsigned subtraction below from wrapping.
  const auto bytes = archive.readEntry(index, std::min(room, engine::files::kLargestFile));
  if (!bytes) return false;
  room -= bytes->size();
  return engine::files::writeAtomically(appendItemPath(folder, *name), *bytes);
}

}  // namespace

std::string appendItemPath(const std::string& folder, const std::string& item) {
  return folder.empty() || folder.ends_with('/') ? folder + item : folder + '/' + item;
}

std::string getFileNameFromPath(const std::string& path, bool withoutExtension) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  const std::string name = path.substr(slash + 1);
  return withoutExtension ? name.substr(0, name.rfind('.')) : name;
}

bool createFolderIfNeed(const std::string& path) {
  std::error_code error;
  // Trying first and looking afterwards leaves no gap for another thread: if that one made the
  // folder, `mkdir` fails but the folder counts. A plain file of this name gives false, and so
  // does a missing parent.
  return ::mkdir(path.c_str(), S_IRWXU) == 0 || std::filesystem::is_directory(path, error);
}

bool createFolderInPath(const std::string& base, const std::string& relativePath) {
  for (size_t slash = 0; (slash = relativePath.find('/', slash)) != std::string::npos; ++slash) {
    if (!createFolderIfNeed(appendItemPath(base, relativePath.substr(0, slash)))) return false;
  }
  return true;
}

int deleteFolder(const std::string& path) {
  // With a slash at its end, a link would stand for the folder that it points to.
  const std::string folder = path.substr(0, path.find_last_not_of('/') + 1);
  std::error_code error;
  // A path that does not exist is no error here, so deleting a missing folder also gives 1.
  std::filesystem::remove_all(folder, error);
  return error ? 0 : 1;
}

bool uncompressZip(const std::string& archivePath, const std::string& destination, UnzipMode mode) {
  const auto archive = engine::ZipReader::open(archivePath);
  if (!archive) {
    engine::log("Open Zip File Failed");
    return false;
  }

  std::string folder = destination;
  if (mode == UnzipMode::IntoOwnFolder) {
    const std::string name = getFileNameFromPath(archivePath, true);
    folder = appendItemPath(destination, name);
    // A file called "...zip" has the name ".." once its extension is off, which would unpack into
    // the parent of `destination`.
    if (name == ".." || !createFolderIfNeed(folder)) return false;
  }

  size_t room = kLargestUnpackedArchive;
  for (size_t index = 0; index < archive->entryCount(); ++index) {
    if (!extractEntry(*archive, index, folder, room)) {
      engine::log("Cannot extract entry %zu of %s", index, archivePath.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace tarvo

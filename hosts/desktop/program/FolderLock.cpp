#include "desktop/program/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/files/SetAside.h"

namespace desktop {
namespace {

constexpr char kLockFile[] = "kavo.lock";

/// Not passed on to the programs that the game starts, such as the browser, which may outlive it; and not
/// through a link, which would have a file made, or locked, outside the folder.
int openLockFile(const std::string& path) {
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::string path = (std::filesystem::path(folder) / kLockFile).string();
  file_ = openLockFile(path);
  // A folder or a link in its place would keep the game from starting for good.
  if (file_ < 0 && (errno == EISDIR || errno == ELOOP) && engine::files::setAside(path))
    file_ = openLockFile(path);
  if (file_ < 0) throw std::runtime_error("cannot write to \"" + folder + '"');
  if (::flock(file_, LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK) {
    ::close(file_);
    throw std::runtime_error("the game is already running in \"" + folder + '"');
  }
  // A file system that keeps no locks should not keep the player out.
  engine::log("Cannot lock %s: %s", path.c_str(), std::strerror(errno));
}

FolderLock::~FolderLock() {
  if (file_ >= 0) ::close(file_);
}

}  // namespace desktop

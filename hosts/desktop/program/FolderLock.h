// Keeps the data directory to one game at a time.
#pragma once

#include <string>
#include <utility>

namespace desktop {

/// Two games on one folder would each rewrite the seasons from what they hold, and undo each other's wins.
/// This holds a lock on a file in the folder for as long as it lives; the system lets go of it when the
/// process ends, however it ends, so a game that was killed does not keep the next one out.
class FolderLock {
 public:
  /// Creates the folder when it is missing. Throws `std::runtime_error` when it cannot be written to, or when
  /// another process holds it; on a file system that keeps no locks it only logs.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept : file_(std::exchange(other.file_, -1)) {}
  FolderLock& operator=(FolderLock&&) = delete;

 private:
  int file_ = -1;
};

}  // namespace desktop

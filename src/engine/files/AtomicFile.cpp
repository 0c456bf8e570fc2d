/*
 * Writes the new bytes to a draft beside the target, syncs and closes it, then renames it over the
 * target; a failure on the way unlinks the draft. Before each of these steps the installed check
 * is asked, and its error number stands in for the system's own.
 */
#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace engine::files {
namespace {

constexpr std::string_view kDraftMark = ".draft-";
constexpr std::string_view kUniqueLetters = "XXXXXX";  // as mkostemp wants them

std::atomic<DiskCheck> diskCheck{nullptr};

/// Whether the step may be taken; when it may not, errno says why.
bool allowed(DiskStep step, const std::string& path) {
  const DiskCheck check = diskCheck.load(std::memory_order_relaxed);
  const int error = check ? check(step, path) : 0;
  if (error != 0) errno = error;
  return error == 0;
}

// One call may take only part of the bytes, so the rest is offered again, and an interrupted write
// is retried. Empty content makes no call and does not ask the check.
bool writeAll(int file, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    const ssize_t written = allowed(DiskStep::Write, path) ? ::write(file, bytes.data(), bytes.size()) : -1;
    if (written > 0) {
      bytes.remove_prefix(written);
    } else if (written == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool writeAtomically(const std::string& path, std::string_view bytes) {
  // A rename works only within one file system, so the draft shares the target's folder. mkostemp
  // puts the real letters into this string.
  std::string draft = path + std::string(kDraftMark) + std::string(kUniqueLetters);
  const int file = allowed(DiskStep::Create, path) ? ::mkostemp(draft.data(), O_CLOEXEC) : -1;
  if (file < 0) return false;

  // The bytes must be on the disk before the name points at them.
  const bool written = writeAll(file, bytes, path) && allowed(DiskStep::Sync, path) && ::fsync(file) == 0;
  // The descriptor is closed even when the check refuses the step, or each refusal would leak one.
  const bool closeAllowed = allowed(DiskStep::Close, path);
  const bool closed = ::close(file) == 0 && closeAllowed;
  if (written && closed && allowed(DiskStep::Rename, path) && std::rename(draft.c_str(), path.c_str()) == 0) {
    return true;
  }
  ::unlink(draft.c_str());
  return false;
}

bool isDraft(std::string_view fileName) {
  // The mark must start 13 characters from the end: "a.plist.draft-Ab12Cd" has 20, so it is sought
  // at 7. At 0 no file name precedes it.
  const size_t mark = fileName.size() - std::min(fileName.size(), kDraftMark.size() + kUniqueLetters.size());
  return mark > 0 && fileName.substr(mark, kDraftMark.size()) == kDraftMark;
}

void removeDrafts(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (isDraft(entry.path().filename().string()) && entry.is_regular_file(error)) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

void setDiskCheck(DiskCheck check) { diskCheck.store(check, std::memory_order_relaxed); }

}  // namespace engine::files

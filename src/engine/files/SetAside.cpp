#include "engine/files/SetAside.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

/// The youngest age whose name is free, or the oldest, which then goes.
int firstFreeAge(const std::string& path) {
  int age = 0;
  while (age < kEarlierDamagedCopies && isTaken(damagedCopy(path, age))) ++age;
  return age;
}

}  // namespace

bool isTaken(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

std::string damagedCopy(const std::string& path, int age) {
  std::string copy = path + kDamagedSuffix;
  if (age > 0) copy += '.' + std::to_string(age);
  return copy;
}

bool setAside(const std::string& path) {
  if (!isTaken(path)) return false;
  // Only the copies younger than the first free name move, each into the room that the one before made: a
  // kill between two renames leaves a gap, which the next time fills, and no copy is lost but the oldest.
  const int free = firstFreeAge(path);
  // A rename replaces a file but not a folder, which would hold up every copy younger than it.
  if (free == kEarlierDamagedCopies) {
    std::error_code failed;
    std::filesystem::remove_all(damagedCopy(path, free), failed);
  }
  for (int age = free; age > 0; --age) {
    std::rename(damagedCopy(path, age - 1).c_str(), damagedCopy(path, age).c_str());
  }
  if (std::rename(path.c_str(), damagedCopy(path, 0).c_str()) == 0) return true;
  log("Cannot set %s aside", path.c_str());
  return false;
}

}  // namespace engine::files

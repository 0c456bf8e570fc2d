#include "engine/files/SetAside.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

bool isThere(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

/// The youngest age whose name is free, or the oldest, which then goes.
int firstFreeAge(const std::string& path) {
  int age = 0;
  while (age < kEarlierDamagedCopies && isThere(damagedCopy(path, age))) ++age;
  return age;
}

}  // namespace

std::string damagedCopy(const std::string& path, int age) {
  std::string copy = path + kDamagedSuffix;
  if (age > 0) copy += '.' + std::to_string(age);
  return copy;
}

bool setAside(const std::string& path) {
  if (!isThere(path)) return false;
  // Only the copies younger than the first free name move, each into the room that the one before made: a
  // kill between two renames leaves a gap, which the next time fills, and no copy is lost but the oldest.
  for (int age = firstFreeAge(path); age > 0; --age) {
    std::rename(damagedCopy(path, age - 1).c_str(), damagedCopy(path, age).c_str());
  }
  if (std::rename(path.c_str(), damagedCopy(path, 0).c_str()) == 0) return true;
  log("Cannot set %s aside", path.c_str());
  return false;
}

}  // namespace engine::files

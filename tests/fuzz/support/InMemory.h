// Temporary folders in memory where the machine has a folder for that: the game makes sure that each file it
// writes is on the disk before it counts, which costs a fuzz target most of its time on a real disk.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace fuzz {

inline void keepTemporaryFilesInMemory() {
  constexpr char kMemoryFolder[] = "/dev/shm";
  if (std::filesystem::is_directory(kMemoryFolder)) setenv("TMPDIR", kMemoryFolder, 0);
}

}  // namespace fuzz

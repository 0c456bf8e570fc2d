// What may stand in the place of a file that the game reads, other than bytes that are wrong: each readers'
// test puts these there and shows that the reader neither waits, nor fills the memory, nor loses them.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/Files.h"

namespace support {

struct SpoiltPlace {
  const char* what;
  void (*put)(const std::string& path);
};

inline const SpoiltPlace kSpoiltPlaces[] = {
    {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
    {"a link to nowhere",
     [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); }},
    // Endless: a reader that reads to the end fills the memory.
    {"a link to a device",
     [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    // Its open waits for a writer that never comes.
    {"a pipe", [](const std::string& path) { ::mkfifo(path.c_str(), S_IRUSR | S_IWUSR); }},
    // Sparse, so that it costs no disk.
    {"a file larger than any the game writes",
     [](const std::string& path) {
       std::ofstream(path).put('{');
       std::filesystem::resize_file(path, engine::files::kLargestFile + 1);
     }},
};

}  // namespace support

// Keeps a damaged file beside the one that takes its place, where what it held may yet be recovered.
#pragma once

#include <string>

namespace engine::files {

/// Added to the name of the newest copy set aside; the earlier ones also carry their age, ".damaged.1" the
/// one before it.
inline constexpr char kDamagedSuffix[] = ".damaged";
/// A file may be damaged again before anyone has looked at the first copy, which may hold the player's only
/// data; beyond these the oldest goes, so that a file damaged at every start does not fill the disk.
constexpr int kEarlierDamagedCopies = 3;

/// Whether anything has the name `path`: a file, a folder, or a link, even one that leads nowhere.
bool isTaken(const std::string& path);

/// The name of a copy of `path` set aside: 0 the newest, up to `kEarlierDamagedCopies`.
std::string damagedCopy(const std::string& path, int age);

/// Moves the file at `path` aside as its newest damaged copy, each earlier one a number older. A kill at any
/// point loses none but the oldest. False, with the file left in place, when it cannot be moved.
bool setAside(const std::string& path);

}  // namespace engine::files

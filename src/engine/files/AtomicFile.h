// Replaces a file in one step, so that a kill or a full disk leaves the old one whole.
#pragma once

#include <string>
#include <string_view>

namespace engine::files {

/// `path` is a full path in a folder that exists. Only the user can read the new file. Any thread may call
/// it.
bool writeAtomically(const std::string& path, std::string_view bytes);

/// Whether a file of that name is the draft of a replacement: the name of the file it replaces, ".draft-"
/// and six letters. A kill before the rename leaves the draft behind.
bool isDraft(std::string_view fileName);
/// Removes the drafts that kills have left in the folder, not in those below it. Nothing may be writing
/// there meanwhile.
void removeDrafts(const std::string& folder);

/// The steps of one replacement, in the order they are taken; a kill may come between any two.
enum class DiskStep { Create, Write, Sync, Close, Rename };

/// Asked before each step of every replacement, with the file to be replaced. An answer other than 0 is a
/// system error number: the step is not taken and fails with it, as on a full disk. Lets a test play a disk
/// that fills up, or stop the process at a chosen step. Null, the start, takes every step. Set it while no
/// file is being written.
using DiskCheck = int (*)(DiskStep step, const std::string& path);
void setDiskCheck(DiskCheck check);

}  // namespace engine::files

// Joining paths, making and removing folders, and unpacking archives. Any thread may call these.
#pragma once

#include <string>

namespace tarvo {

/// The two joined by one "/"; the item alone when the folder is empty.
std::string appendItemPath(const std::string& folder, const std::string& item);
/// What follows the last "/"; empty when there is no "/".
std::string getFileNameFromPath(const std::string& path, bool withoutExtension);

/// True when the folder is there afterwards. A new one is for the user alone.
bool createFolderIfNeed(const std::string& path);
/// Creates, under `base`, each folder that a "/" ends in `relativePath`.
bool createFolderInPath(const std::string& base, const std::string& relativePath);
/// Removes the folder with all it holds, following no link out of it. Gives 1 when it is gone, else 0.
int deleteFolder(const std::string& path);

enum class UnzipMode { IntoDestination = 0, IntoOwnFolder = 1 };

/// Extracts every entry into `destination`, or into a folder there named after the archive. Stops with
/// false at the first entry that is damaged, too large, or named so as to land outside.
bool uncompressZip(const std::string& archivePath, const std::string& destination, UnzipMode mode);

}  // namespace tarvo

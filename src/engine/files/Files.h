// Finding and reading the app's files: the assets through search paths, and the user's writable directory.
// Any thread may call these.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

/// No file of the game comes near this size.
constexpr size_t kLargestFile = size_t{64} << 20;

/// The folder of the baked bundle. The host sets it before the engine starts.
void setAssetRoot(std::string_view folder);
/// Ends with "/"; empty until set.
std::string assetRoot();

/// Creates the folder, with its parents, for the user alone. False when it cannot be made or written to. A
/// folder other than the present one is cleared of the drafts that kills left in it.
bool setWritableDirectory(std::string_view folder);
/// Absolute, and ends with "/"; empty until set.
std::string writableDirectory();
inline std::string writablePath(std::string_view name) { return writableDirectory().append(name); }

/// Appends a folder, absolute or relative to the asset root. One already there keeps its place.
void addSearchPath(std::string_view folder);
void clearSearchPaths();

/// The full path of a regular file, or an empty text when there is none. An absolute name stands for
/// itself; any other is looked for in the asset root and then in the search paths, in the order added.
std::string resolve(std::string_view name);
inline bool exists(std::string_view name) { return !resolve(name).empty(); }

/// The bytes of the file that `name` resolves to; nothing when it is missing, unreadable or larger than
/// `limit`. Logs nothing: the caller knows whether that is worth a line.
std::optional<std::string> read(std::string_view name, size_t limit = kLargestFile);

}  // namespace engine::files

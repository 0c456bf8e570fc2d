// XML property lists whose root is a dictionary: atlases, settings and manifests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine::plist {

/// Nothing when the text is not a property list with a dictionary at its root.
std::optional<ValueMap> parse(std::string_view xml);

/// Bytes are written as integers and floats as reals; empty values and integer-keyed maps are left out.
std::string format(const ValueMap& map);

/// Finds the file through the search paths. A missing or damaged one gives an empty map.
ValueMap read(std::string_view name);

/// The dictionary in the file at the full path `path`, which the caller goes on to replace; empty when there
/// is none. Whatever else has that name, a damaged or unreadable file or a folder, is set aside first: the
/// next write would put an end to what it still holds, or fail for as long as it is there.
ValueMap readOrSetAside(const std::string& path);

/// Replaces the file whole or not at all.
bool write(const std::string& path, const ValueMap& map);

}  // namespace engine::plist

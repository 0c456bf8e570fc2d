// The enciphered JSON files that hold the player's progress: the game data and the seasons.
#pragma once

#include <string>

#include "engine/files/SetAside.h"
#include "framework/core/ZrObject.h"

namespace kavo::saveFile {

inline constexpr char kGameData[] = "infouser.dat";
inline std::string ofSeason(int key) { return "Seasion" + std::to_string(key) + ".dat"; }

/// Added to the name of a file that is set aside; earlier copies are numbered after it.
using engine::files::kDamagedSuffix;

/// The map in the file that `path` resolves to; null when it is missing or holds anything else.
engine::Shared<tarvo::ZrObject> read(const std::string& path);

/// Replaces the file `name` in the writable directory. A failure leaves the old one, is logged and gives
/// false.
bool write(const std::string& name, const tarvo::ZrObject& tree);

/// Whether a file's essential member may be an empty container.
enum class Emptiness { Allowed, Damaged };

/// The player's copy of the file `name`. One that cannot be parsed, or whose member `essential` (when one is
/// named) is not of the given kind, or is empty where it must not be, is set aside. Without a copy the
/// shipped file is copied in; null when there is none either.
engine::Shared<tarvo::ZrObject> load(const std::string& name, std::string_view essential = {},
                                     tarvo::ZrObjectType kind = tarvo::ZrObjectType::Map,
                                     Emptiness empty = Emptiness::Allowed);

/// The file `name` as the bundle ships it; null when it is missing or damaged.
engine::Shared<tarvo::ZrObject> shipped(const std::string& name);

}  // namespace kavo::saveFile

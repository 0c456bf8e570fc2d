// The kind of value that the records take from each member of the player data, and the mending of a tree
// whose members are of another kind.
#pragma once

#include "framework/core/ZrObject.h"

namespace kavo {

/// Puts right, in `data`, each member that the records read and that is of another kind than they take, such
/// as a text where a number belongs, or a number out of the range that the game can live with, such as a most
/// of hearts below one: `earlier` gives the value in its place, or the member goes when `earlier` has none of
/// the right kind. So does a missing part that the game cannot do without (the player, the configuration, the
/// seasons' versions, the most of hearts). A member of the right kind is kept as it is, and one left out
/// stays out. Each mended member is logged.
///
/// A reply is mended against the saved game it comes to, and a saved game against the shipped one: a value
/// that would read as 0 hearts, say, must not be taken for good.
void keepKnownKinds(tarvo::ZrObject& data, const tarvo::ZrObject& earlier);

/// A season once known stays, with the levels and the stars that it holds: a list of the seasons' versions
/// that names fewer seasons than `earlier` did has the rest from it. `keepKnownKinds` does this too.
void keepKnownSeasons(tarvo::ZrObject& data, const tarvo::ZrObject& earlier);

}  // namespace kavo

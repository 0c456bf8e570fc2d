// Which picture stands for a player, a game or a table.
#pragma once

#include <string>
#include <string_view>

namespace tarvo {
class ZrObject;
}

namespace kavo {

enum class Gender { Other = 0, Male = 1, Female = 2 };

/// Whether the value is a picture reference: a map with "id" and "version".
bool isImageFormat(const tarvo::ZrObject* value);

std::string getAvatarDef(Gender gender);
/// Empty unless `level` is from 0 to 4.
std::string getImageVipByViplevel(int level);
/// An invitation's banner in the player's language; empty for a game that has none.
std::string getImageGameByIdGame(std::string_view gameType);
/// The picture of an online table of that level: its thumbnail for a list, or the table itself.
std::string boardNameByLevel(int level, bool forList);
/// The file of a season's table: its own downloaded picture, or else one of the six that are shipped.
std::string getBackGroupTable(int seasonKey);

}  // namespace kavo

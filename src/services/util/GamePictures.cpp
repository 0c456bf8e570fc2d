/*
 * Turns a gender, level, game type or season key into the name or path of a picture. Unknown input
 * ends in a default picture or an empty name, depending on the function. Only the season's table
 * looks beyond fixed names: it consults the season's record and the picture cache's files, but
 * starts no download.
 */
#include "services/util/GamePictures.h"

#include "framework/core/Keys.h"
#include "services/records/GameContext.h"
#include "services/records/ManagerSeasion.h"
#include "services/records/catalogue/GameIds.h"
#include "services/storage/Resource.h"

namespace kavo {
namespace {

constexpr int kShippedTables = 6;
constexpr int kOnlineTableLevels = 4;
constexpr int kVietnamese = 0;

std::string shippedTable(int number) { return "table_capdo" + std::to_string(number) + ".png"; }

}  // namespace

bool isImageFormat(const tarvo::ZrObject* value) {
  return value && value->hasKey(tarvo::key::kId) && value->hasKey(tarvo::key::kVersion);
}

std::string getAvatarDef(Gender gender) {
  if (gender == Gender::Male) return "avatar_def_male.png";
  return gender == Gender::Female ? "avatar_def_female.png" : "avatar_def_gay.png";
}

std::string getImageVipByViplevel(int level) {
  static constexpr const char* kBadges[] = {"vip0.png", "vip_bac.png", "vip_vang.png", "vip_kimcuong.png",
                                            "vip_bachkim.png"};
  return level >= 0 && level < std::ssize(kBadges) ? kBadges[level] : "";
}

std::string getImageGameByIdGame(std::string_view gameType) {
  // Index 0 takes the plain file name; every other language shares the "_eng" picture.
  const std::string ending = GameContext::current()->getLanguageIndex() == kVietnamese ? ".png" : "_eng.png";
  switch (idOfGame(gameType)) {
    case GameTypeId::Pool8:
      return "moivaoban_game_8bong" + ending;
    case GameTypeId::Card:
      return "moivaoban_game_7la" + ending;
    case GameTypeId::Tour:
      return "moivaoban_tournament" + ending;
    default:
      return {};
  }
}

// An unknown level, say 7, gives "list_table1.png" in a list but "table_offline.png" as the table
// itself.
std::string boardNameByLevel(int level, bool forList) {
  const bool known = level >= 1 && level <= kOnlineTableLevels;
  if (forList) return "list_table" + std::to_string(known ? level : 1) + ".png";
  return known ? shippedTable(level) : "table_offline.png";
}

std::string getBackGroupTable(int seasonKey) {
  const Seasion* season = ManagerSeasion::getInstance()->getSeasionByKey(seasonKey);
  if (!season) return shippedTable(1);
  if (const tarvo::ZrObject* background = season->getBackGroup(); isImageFormat(background)) {
    // The cache also stores whatever else a server may answer, such as a sign-in page.
    std::string path = Resource::pathById((*background)[tarvo::key::kId].asUint64());
    // A picture not yet downloaded reads as empty and fails this test too, so the shipped table
    // stands in for it.
    if (Resource::isImage(path)) return path;
  }
  // Key 3 gives "table_capdo3.png", while 0 or 9 gives the sixth table. A key without a season has
  // already returned the first.
  return shippedTable(seasonKey >= 1 && seasonKey <= kShippedTables ? seasonKey : kShippedTables);
}

}  // namespace kavo

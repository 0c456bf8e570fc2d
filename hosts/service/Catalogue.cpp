/*
 * Loads the catalogue from the bundle's data directory; the first-run data and the seasons are
 * enciphered, the rules are plain JSON.
 */
#include "service/Catalogue.h"

#include <filesystem>
#include <stdexcept>

#include "engine/files/Files.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"

namespace service {
namespace {

using tarvo::ZrObject;

Json readEnciphered(const std::string& path) {
  return ZrObject::fromJson(
      tarvo::decrypted(engine::files::read(path).value_or(""), tarvo::buildConfig().gameDataKey));
}

}  // namespace

Catalogue Catalogue::read(const std::string& bundle) {
  const std::filesystem::path data = std::filesystem::absolute(bundle) / "data";
  const Json firstRun = readEnciphered(data / "infouser.dat");
  // Checked before anything else is taken from the data, so a wrong bundle path ends here with the
  // directory in the message.
  if (!(*firstRun)["config"].isMap()) throw std::runtime_error("no game data in " + data.string());

  Catalogue catalogue;
  catalogue.config = firstRun->at("config");
  catalogue.startGold = (*firstRun)["user"]["gold"].asInt64();
  catalogue.rules = ZrObject::fromJson(engine::files::read((data / "rule.dat").string()).value_or(""));
  // Seasons are numbered from 1 without gaps: if number 3 does not read as a map, number 4 is
  // never tried.
  for (int key = 1;; ++key) {
    const Json season = readEnciphered(data / ("Seasion" + std::to_string(key) + ".dat"));
    if (!season->isMap()) break;
    season->add(key, "id");
    catalogue.seasons[key] = season;
  }
  return catalogue;
}

}  // namespace service

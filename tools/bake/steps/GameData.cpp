// The game data of a first run: what the service would answer to a new player's login.
#include "bake/BakeError.h"
#include "bake/Steps.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/core/ZrObject.h"

namespace bake {

void bakeGameData(Bakery& bakery) {
  const std::string source = "game/infouser.json";
  const auto data = tarvo::ZrObject::fromJson(bakery.read(source));
  if (!(*data)["user"].isMap() || !(*data)["config"].isMap()) {
    throw BakeError(source, R"(expected a JSON object with "user" and "config")");
  }

  const auto versions = tarvo::ZrObject::list();
  for (const int version : bakeSeasons(bakery)) versions->add(version);
  data->add(versions, "seasonVersions");
  // The first login is signed with it.
  data->at("user")->add(tarvo::buildConfig().defaultSecretToken, "secret");

  bakery.put("data/infouser.dat", tarvo::encrypted(data->toString(), tarvo::buildConfig().gameDataKey));
}

}  // namespace bake

// Copies in the skeletal animations; their pages are baked with the other pictures.
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "bake/BakeError.h"
#include "bake/Steps.h"

namespace bake {

void bakeSkeletons(Bakery& bakery) {
  for (const std::string& file : bakery.list("art/animations", ".json")) {
    const std::string json = bakery.read(file);
    rapidjson::Document document;
    if (document.Parse(json.c_str()).HasParseError()) {
      throw BakeError(file + " at byte " + std::to_string(document.GetErrorOffset()),
                      rapidjson::GetParseError_En(document.GetParseError()));
    }
    bakery.put("game.bundle/spine" + file.substr(file.rfind('/')), json);
  }
}

}  // namespace bake

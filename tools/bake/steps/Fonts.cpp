// Copies in the packaged fonts.
#include "bake/Steps.h"
#include "bake/System.h"

namespace bake {

void bakeFonts(Bakery& bakery) {
  // The package has OpenType files; FreeType goes by a font's content, so the game's names will do.
  for (const std::string face : {"RobotoSlab-Regular", "RobotoSlab-Bold"}) {
    bakery.put("fonts/" + face + ".ttf", readFile(bakery.options().fonts + "/" + face + ".otf"));
  }
}

}  // namespace bake

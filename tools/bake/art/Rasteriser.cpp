/*
 * Draws SVG by running rsvg-convert and caches the result. The constructor must finish first: it
 * writes the font configuration that the tool is pointed to, and builds an identity from the
 * tool's version and the font's content. Drawing puts that identity in the cache key.
 */
#include "bake/art/Rasteriser.h"

#include <filesystem>

#include "bake/System.h"
#include "bake/Xml.h"

namespace bake {

Rasteriser::Rasteriser(Bakery& bakery)
    : bakery_(bakery),
      fontConfig_(bakery.scratchPath("fonts.conf")),
      toolIdentity_(runTool({"rsvg-convert", "--version"})) {
  // Absolute, because the path goes into a file that another program reads.
  const std::string fonts = std::filesystem::absolute(bakery.options().fonts);
  toolIdentity_ += fingerprint(readFile(fonts + "/RobotoSlab-Bold.otf"));

  pugi::xml_document document;
  pugi::xml_node config = document.append_child("fontconfig");
  config.append_child("dir").text() = fonts.c_str();
  config.append_child("cachedir").text() = bakery.scratchPath("fonts").c_str();
  writeFile(fontConfig_, xmlText(config));
}

std::string Rasteriser::draw(const std::string& svg, int width, int height) const {
  const std::string wide = "--width=" + std::to_string(width);
  const std::string high = "--height=" + std::to_string(height);
  // The key holds the option names as well as the numbers, so 12 by 3 cannot be confused with 1 by
  // 23.
  return bakery_.cached(toolIdentity_ + wide + high + svg, [&] {
    // The baker already runs one of these on each core.
    return runTool({"rsvg-convert", wide, high}, svg,
                   {"FONTCONFIG_FILE=" + fontConfig_, "RAYON_NUM_THREADS=1"});
  });
}

}  // namespace bake

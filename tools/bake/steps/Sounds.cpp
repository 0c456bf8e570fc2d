// Synthesises the sound effects with sox: each is a mix of layers, then a chain of effects over the mix.
#include <iterator>
#include <sstream>

#include "bake/BakeError.h"
#include "bake/Steps.h"
#include "bake/System.h"
#include "bake/Xml.h"

namespace bake {
namespace {

using Command = std::vector<std::string>;

/// Repeatable mode: noise and the stream's serial number come from a fixed seed.
void sox(Command arguments, const char* effects) {
  // The program name and -R go in front of whatever the caller passed. The effects are split at
  // white space with no quoting, so no single effect argument can contain a blank.
  arguments.insert(arguments.begin(), {"sox", "-R"});
  std::istringstream words(effects);
  arguments.insert(arguments.end(), std::istream_iterator<std::string>(words), {});
  runTool(arguments);
}

// Each layer is generated from sox's null input into its own numbered WAV, then all are mixed and
// finished in a second run. Sox takes the format of the result from the extension in `name`. The
// scratch files are built from `name` too, so sounds baked side by side need different names.
std::string synthesise(const Bakery& bakery, const std::string& name, pugi::xml_node sound) {
  Command mix = {"--combine", "mix"};
  int layers = 0;
  for (const pugi::xml_node layer : sound.children("layer")) {
    const std::string file = bakery.scratchPath(name + std::to_string(++layers) + ".wav");
    sox({"--rate", "44100", "--channels", "1", "--null", file}, layer.child_value());
    mix.insert(mix.end(), {"--volume", layer.attribute("volume").as_string("1"), file});
  }
  // The mix method of sox refuses fewer than two inputs; this check says so in the bake's own
  // words.
  if (layers < 2) throw BakeError("a sound needs two layers or more");

  const std::string result = bakery.scratchPath(name);
  mix.insert(mix.end(), {"--compression", "7", result});
  sox(mix, sound.child_value("finish"));
  return readFile(result);
}

}  // namespace

void bakeSounds(Bakery& bakery) {
  // The version is part of the cache key below, next to the sound's XML, so a change of either
  // asks for a new synthesis while other sounds keep theirs.
  const std::string version = runTool({"sox", "--version"});
  for (const std::string& file : bakery.list("sound", ".xml")) {
    const pugi::xml_document document = readXml(bakery, file);
    const auto elements = document.document_element().children("sound");
    // The work is handed out by index, hence the vector. Its nodes are handles into `document`,
    // which must outlive the loop.
    const std::vector<pugi::xml_node> sounds(elements.begin(), elements.end());
    inParallel(sounds.size(), [&](size_t index) {
      const std::string name = sounds[index].attribute("name").value();
      within(std::string(file).append(": ").append(name), [&] {
        bakery.put("ogg.bundle/" + name, bakery.cached(version + xmlText(sounds[index]), [&] {
          return synthesise(bakery, name, sounds[index]);
        }));
      });
    });
  }
}

}  // namespace bake

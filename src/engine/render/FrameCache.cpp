/*
 * Keeps sprite frames by name in one shared cache, beside the paths of the atlases already read.
 * `loadAtlas` fills it from a property list, `add` by hand, and `findOrLoad` falls back to a
 * picture file. The paths are what makes a second load free, so whatever drops frames must also
 * forget paths.
 */
#include "engine/render/FrameCache.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Atlas.h"

namespace engine::frames {
namespace {

using FramesByName = std::map<std::string, Shared<SpriteFrame>, std::less<>>;

struct Cache {
  FramesByName frames;
  std::set<std::string> atlasPaths;
};

Cache& cache() { return immortal<Cache>(); }

bool refuse(std::string_view file, const std::string& reason) {
  log("Cannot load atlas %s: %s", std::string(file).c_str(), reason.c_str());
  return false;
}

}  // namespace

bool loadAtlas(std::string_view file) {
  const std::string path = files::resolve(file);
  if (cache().atlasPaths.contains(path)) return true;

  const auto text = files::read(file);
  const auto root = text ? plist::parse(*text) : std::nullopt;
  if (!root || !valueFor(*root, "frames").isMap()) return refuse(file, "it is missing or damaged");
  const Shared<Texture> sheet = atlas::loadSheet(file, valueFor(*root, "texture").asString());
  if (!sheet) return false;

  // Gathered apart, so that one bad entry leaves the cache as it was.
  FramesByName loaded;
  for (const auto& [name, entry] : valueFor(*root, "frames").asMap()) {
    const ValueMap& place = entry.asMap();
    const auto number = [&](std::string_view key) { return valueFor(place, key).asInt(); };
    loaded[name] = atlas::frameWithin(sheet, number("x"), number("y"), number("width"), number("height"));
    if (!loaded[name]) return refuse(file, name + " does not lie on the sheet");
  }
  // `merge` skips names already present, whereas `add` replaces them.
  cache().frames.merge(loaded);
  cache().atlasPaths.insert(path);
  return true;
}

void add(std::string_view name, Shared<SpriteFrame> frame) {
  cache().frames[std::string(name)] = std::move(frame);
}

Shared<SpriteFrame> find(std::string_view name) {
  const auto found = cache().frames.find(name);
  return found == cache().frames.end() ? nullptr : found->second;
}

Shared<SpriteFrame> findOrLoad(std::string_view name) {
  if (name.empty()) return nullptr;
  const Shared<SpriteFrame> frame = find(name);
  // A frame made from a picture file is not stored here.
  return frame ? frame : SpriteFrame::fromFile(name);
}

void dropUnused() {
  // A count of 1 is the map's own reference.
  const auto isUnused = [](const auto& entry) { return !entry.second || entry.second->useCount() == 1; };
  // Which atlas a frame came from is not recorded, so all paths go. A reload then puts back the
  // missing names and keeps the surviving frames.
  if (std::erase_if(cache().frames, isUnused) > 0) cache().atlasPaths.clear();
}

void dropAll() { cache() = {}; }

}  // namespace engine::frames

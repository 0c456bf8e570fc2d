#include "engine/render/TextureCache.h"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Immortal.h"
#include "engine/files/Files.h"

namespace engine::textures {
namespace {

/// What the cache may keep of textures that nothing shows, against the next time they are wanted. Beyond
/// it the least recently wanted go, so that pictures seen once, such as a list of avatars, do not pile up.
constexpr size_t kUnusedBudget = size_t{32} << 20;  // bytes

struct Cached {
  Shared<Texture> texture;
  uint64_t lastWanted = 0;
};

struct TexturesByPath : std::unordered_map<std::string, Cached> {
  uint64_t wants = 0;
};

TexturesByPath& cache() { return immortal<TexturesByPath>(); }

size_t bytesOf(const Texture& texture) { return size_t{4} * texture.width() * texture.height(); }
bool isUnused(const Cached& entry) { return entry.texture->useCount() == 1; }

void trimUnused() {
  size_t unused = 0;
  for (const auto& [path, entry] : cache()) {
    if (isUnused(entry)) unused += bytesOf(*entry.texture);
  }
  while (unused > kUnusedBudget) {
    auto oldest = cache().end();
    for (auto entry = cache().begin(); entry != cache().end(); ++entry) {
      if (isUnused(entry->second) &&
          (oldest == cache().end() || entry->second.lastWanted < oldest->second.lastWanted))
        oldest = entry;
    }
    unused -= bytesOf(*oldest->second.texture);
    cache().erase(oldest);
  }
}

}  // namespace

Shared<Texture> load(std::string_view file, int largestSide) {
  const std::string path = files::resolve(file);
  const uint64_t now = ++cache().wants;
  if (const auto found = cache().find(path); found != cache().end()) {
    found->second.lastWanted = now;
    return found->second.texture;
  }
  auto image = Image::load(file, largestSide);
  if (!image) return nullptr;
  // Those let go since the last load are counted now, before the new one takes its share.
  trimUnused();
  auto texture = make<Texture>(std::move(*image));
  cache()[path] = {texture, now};
  return texture;
}

void drop(std::string_view file) { cache().erase(files::resolve(file)); }

void dropUnused() {
  std::erase_if(cache(), [](const auto& entry) { return isUnused(entry.second); });
}

void dropAll() { cache().clear(); }

}  // namespace engine::textures

#include "engine/render/TextureCache.h"

#include <string>
#include <unordered_map>

#include "engine/core/Immortal.h"
#include "engine/files/Files.h"

namespace engine::textures {
namespace {

struct TexturesByPath : std::unordered_map<std::string, Shared<Texture>> {};

TexturesByPath& cache() { return immortal<TexturesByPath>(); }

}  // namespace

Shared<Texture> load(std::string_view file) {
  const std::string path = files::resolve(file);
  if (const auto found = cache().find(path); found != cache().end()) return found->second;
  auto image = Image::load(file);
  if (!image) return nullptr;
  return cache()[path] = make<Texture>(std::move(*image));
}

void drop(std::string_view file) { cache().erase(files::resolve(file)); }

void dropUnused() {
  std::erase_if(cache(), [](const auto& entry) { return entry.second->useCount() == 1; });
}

void dropAll() { cache().clear(); }

}  // namespace engine::textures

/*
 * Holds a mesh and a texture, loaded separately, and passes them to the renderer with the node's
 * transform and display colour.
 */
#include "engine/scene/MeshSprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Shared<MeshSprite> MeshSprite::create(std::string_view meshFile, std::string_view textureFile) {
  auto sprite = make<MeshSprite>();
  // When the mesh fails, the texture is not loaded at all.
  return sprite->setMesh(meshFile) && sprite->setTexture(textureFile) ? sprite : nullptr;
}

bool MeshSprite::setMesh(std::string_view file) {
  // Loaded into a local first, so that a failure cannot clear the mesh in use.
  const Shared<Mesh> mesh = Mesh::load(file);
  if (mesh) mesh_ = mesh;
  return static_cast<bool>(mesh);
}

bool MeshSprite::setTexture(std::string_view file) {
  const Shared<Texture> texture = textures::load(file);
  if (texture) texture_ = texture;
  return static_cast<bool>(texture);
}

void MeshSprite::draw(Renderer& renderer, const Transform& toWorld) {
  if (mesh_ && texture_) renderer.drawMesh(*mesh_, *texture_, orientation_, toWorld, displayColor());
}

}  // namespace engine

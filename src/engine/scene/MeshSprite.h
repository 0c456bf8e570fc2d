// A textured solid among the flat nodes, seen straight on and unlit.
#pragma once

#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// The mesh's origin lies at the node's position, and one of its units is a point. It takes its turn by
/// z-order like any node. The mesh must be convex; a sphere gets a smooth rim.
class MeshSprite : public Node {
 public:
  static Shared<MeshSprite> create(std::string_view meshFile, std::string_view textureFile);

  /// These keep what they had and give false when the file cannot be loaded. Nothing is drawn without both.
  bool setMesh(std::string_view file);
  bool setTexture(std::string_view file);

  /// The mesh is turned by this before the node's own scale and rotation apply.
  const Orientation& orientation() const { return orientation_; }
  void setOrientation(const Orientation& orientation) { orientation_ = orientation; }

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  Shared<Mesh> mesh_;
  Shared<Texture> texture_;
  Orientation orientation_ = kUnturned;
};

}  // namespace engine

// Turns draw lists into OpenGL ES 2 calls. Every function needs a current context.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Shader.h"

namespace engine {

class Painter {
 public:
  Painter();

  /// Clears the window to black and paints into the given pixels of it.
  void paintWindow(const DrawList& list, const Rect& viewport);
  /// Clears the texture and paints into it. Its rows then run from the bottom up.
  void paintTexture(const DrawList& list, Texture& target);

  /// What has been painted in the window and not yet shown.
  static Image readWindow(const Rect& pixels);

 private:
  void paint(const DrawList& list, const Rect& viewport, float clearAlpha);
  void paintQuads(const Batch& batch, Size targetSize);
  void paintSolid(const PlacedMesh& solid, Size targetSize);
  const Shader& useShader(Shader::Kind kind, Size targetSize);

  std::optional<Shader> shaders_[3];  // compiled when first needed
  std::vector<uint16_t> quadIndices_;
};

}  // namespace engine

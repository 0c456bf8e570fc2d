/*
 * Paints a `DrawList` with OpenGL ES 2, batch by batch in list order, into the window or a
 * texture. `paint` resets what the clear depends on; then for each batch `applyState` sets
 * blending, scissor and stencil, and `paintQuads` or `paintSolid` sends the vertices. Shaders are
 * built at first use and kept, so a GL context must be current whenever the painter paints.
 */
#include "engine/render/Painter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

/// As many as 16-bit indices reach.
constexpr size_t kMostQuadsInCall = 16384;
constexpr int kQuadTriangles[] = {0, 1, 2, 0, 2, 3};

struct Box {
  explicit Box(const Rect& rect)
      : x(static_cast<GLint>(rect.left())),
        y(static_cast<GLint>(rect.bottom())),
        width(static_cast<GLsizei>(rect.size.width)),
        height(static_cast<GLsizei>(rect.size.height)) {}

  GLint x, y;
  GLsizei width, height;
};

void enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void applyState(const DrawState& state, const Rect& viewport) {
  using Output = DrawState::Output;
  if (state.texture) state.texture->bind(state.filter);
  enable(GL_BLEND, state.output == Output::Blend);

  // The scissor is relative to the viewport, while GL counts from the framebuffer's corner: origin
  // (10, 20) in a viewport at (0, 100) becomes (10, 120).
  const Box scissor({viewport.origin + state.scissor.origin, state.scissor.size});
  enable(GL_SCISSOR_TEST, state.scissor.size != viewport.size);
  glScissor(scissor.x, scissor.y, scissor.width, scissor.height);

  const bool colors = !state.writesStencil();
  glColorMask(colors, colors, colors, colors);
  enable(GL_STENCIL_TEST, state.stencilLevel > 0 || state.writesStencil());
  // A mask at level 0 raises the pixels it covers from 0 to 1, contents at level 1 then touch just
  // those, and lowering at level 1 returns them to 0. Colour writes are off meanwhile, so the mask
  // itself is not seen.
  glStencilFunc(GL_EQUAL, state.stencilLevel, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, colors ? GL_KEEP : state.output == Output::RaiseStencil ? GL_INCR : GL_DECR);
}

}  // namespace

Painter::Painter() {
  quadIndices_.reserve(kMostQuadsInCall * std::size(kQuadTriangles));
  // Quad n uses vertices 4n to 4n + 3, so the last, 16383, ends at 65535, the largest 16-bit
  // index.
  for (size_t quad = 0; quad < kMostQuadsInCall; ++quad) {
    for (const int corner : kQuadTriangles) quadIndices_.push_back(static_cast<uint16_t>(quad * 4 + corner));
  }
}

void Painter::paintWindow(const DrawList& list, const Rect& viewport) { paint(list, viewport, 1); }

void Painter::paintTexture(const DrawList& list, Texture& target) {
  // The window need not be framebuffer 0, so the current one is asked for and bound again at the
  // end.
  GLint window = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.bind(Filter::Smooth), 0);

  GLuint stencil = 0;
  if (list.usesStencil()) {
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target.width(), target.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
  }

  paint(list, target.pixelRect(), 0);

  glBindFramebuffer(GL_FRAMEBUFFER, window);
  glDeleteFramebuffers(1, &framebuffer);
  // Name 0, left when no stencil was needed, is ignored by GL.
  glDeleteRenderbuffers(1, &stencil);
}

Image Painter::readWindow(const Rect& pixels) {
  const Box box(pixels);
  Image bottomUp(box.width, box.height);
  glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels().data());
  Image image(box.width, box.height);
  // GL gives the bottom row first, an `Image` holds the top one first.
  for (int y = 0; y < box.height; ++y) {
    std::copy_n(&bottomUp.at(0, box.height - 1 - y), box.width, &image.at(0, y));
  }
  return image;
}

void Painter::paint(const DrawList& list, const Rect& viewport, float clearAlpha) {
  const Box box(viewport);
  glViewport(box.x, box.y, box.width, box.height);
  glDisable(GL_DITHER);
  // `glClear` obeys the scissor and the colour mask, which an earlier batch may have left
  // narrowed.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, clearAlpha);
  glClear(GL_COLOR_BUFFER_BIT | (list.usesStencil() ? GL_STENCIL_BUFFER_BIT : 0));
  // For premultiplied colours: the source is added as it is.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnableVertexAttribArray(Shader::kPosition);
  glEnableVertexAttribArray(Shader::kUv);

  for (const Batch& batch : list.batches()) {
    applyState(batch.state, viewport);
    if (batch.solid.mesh) {
      paintSolid(batch.solid, viewport.size);
    } else {
      paintQuads(batch, viewport.size);
    }
  }
}

void Painter::paintQuads(const Batch& batch, Size targetSize) {
  useShader(batch.texture ? Shader::Kind::Picture : Shader::Kind::Plain, targetSize);
  glDisable(GL_CULL_FACE);
  glEnableVertexAttribArray(Shader::kTint);
  for (size_t done = 0; done < batch.quads.size(); done += kMostQuadsInCall) {
    // The indices start at 0 in each call, so the pointers move on to the first quad not yet
    // drawn.
    const Vertex& first = batch.quads[done][0];
    glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(Shader::kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
    glVertexAttribPointer(Shader::kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.tint);
    const size_t indices = std::min(batch.quads.size() - done, kMostQuadsInCall) * std::size(kQuadTriangles);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_SHORT, quadIndices_.data());
  }
}

// There is no depth buffer: of a convex solid, the faces turned to the eye are just the visible ones.
void Painter::paintSolid(const PlacedMesh& solid, Size targetSize) {
  const Mesh& mesh = *solid.mesh;
  const auto& [xAxis, yAxis, offset] = solid.toPixels;
  const Orientation& turn = solid.orientation;
  // Column by column, as GL reads a matrix: the two axes, then the offset.
  const float toPixels[] = {xAxis.x, xAxis.y, 0, yAxis.x, yAxis.y, 0, offset.x, offset.y, 1};
  constexpr float kByte = 255;

  const Shader& shader = useShader(Shader::Kind::Solid, targetSize);
  glUniformMatrix3fv(shader.uniform("orientation"), 1, GL_FALSE, turn.data());
  glUniformMatrix3fv(shader.uniform("toPixels"), 1, GL_FALSE, toPixels);
  glUniform2f(shader.uniform("radius"), mesh.radius(), mesh.radius() * xAxis.length());
  glUniform4f(shader.uniform("color"), solid.tint.r / kByte, solid.tint.g / kByte, solid.tint.b / kByte,
              solid.tint.a / kByte);

  // Mirroring in either the orientation or the placement reverses the winding on screen, and two
  // cancel out. Unturned with axes (2, 0) and (0, 2) gives 1 and 4, so back faces are culled; with
  // (-2, 0) the cross product is -4 and front faces are.
  const bool isMirrored = (glm::determinant(glm::make_mat3(turn.data())) < 0) != (xAxis.cross(yAxis) < 0);
  glEnable(GL_CULL_FACE);
  glCullFace(isMirrored ? GL_FRONT : GL_BACK);

  const Mesh::Point& first = mesh.points()[0];
  // Left on, it would still point at the vertices of earlier quads.
  glDisableVertexAttribArray(Shader::kTint);
  glVertexAttribPointer(Shader::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
  glVertexAttribPointer(Shader::kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices().size()), GL_UNSIGNED_SHORT,
                 mesh.indices().data());
}

const Shader& Painter::useShader(Shader::Kind kind, Size targetSize) {
  std::optional<Shader>& shader = shaders_[static_cast<int>(kind)];
  if (!shader) shader.emplace(kind);
  shader->use();
  // Set at every use, since the same shader serves targets of different sizes.
  glUniform2f(shader->uniform("targetSize"), targetSize.width, targetSize.height);
  return *shader;
}

}  // namespace engine

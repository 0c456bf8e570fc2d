/*
 * Keeps pixels in memory as patches until bind, which creates the GL texture, uploads what is
 * waiting and sets the filter. Patches can therefore be made without a GL context, but bind needs
 * one.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <string_view>

#include "engine/render/Vertex.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

std::string_view driverText(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

/// Plain ES 2 has mipmaps only for sides that are powers of two.
bool canMipmap(unsigned width, unsigned height) {
  // Asked once and kept, and only bind leads here, when a context is current.
  static const bool anySize = !driverText(GL_VERSION).starts_with("OpenGL ES 2") ||
                              driverText(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos;
  return anySize || (std::has_single_bit(width) && std::has_single_bit(height));
}

// The mipmap filter needs a full set of mipmaps, without which GL treats the texture as
// incomplete.
void applyFilter(Filter filter) {
  const GLint enlarging = filter == Filter::Exact ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == Filter::Shrunk ? GL_LINEAR_MIPMAP_LINEAR : enlarging);
}

}  // namespace

Texture::Texture(Image image) : Texture(image.width(), image.height()) {
  // Settled before patch runs, which premultiplies only when the texture is not opaque.
  opaque_ = std::ranges::all_of(image.pixels(), [](Color pixel) { return pixel.a == 255; });
  patch(0, 0, std::move(image));
}

Texture::Texture(int width, int height) : width_(width), height_(height) {}

Texture::~Texture() {
  if (name_) glDeleteTextures(1, &name_);
}

Size Texture::size() const { return pixelRect().size / view().contentScale(); }

void Texture::patch(int x, int y, Image image) {
  if (!opaque_) {
    for (Color& pixel : image.pixels()) {
      if (pixel.a != 255) pixel = premultiplied(pixel);
    }
  }
  patches_.push_back({x, y, std::move(image)});
}

unsigned Texture::bind(Filter filter) {
  if (name_) {
    glBindTexture(GL_TEXTURE_2D, name_);
  } else {
    allocate();
  }
  // Must precede the mipmaps, which are built from the uploaded pixels.
  uploadPatches();

  if (filter == Filter::Shrunk && !canMipmap(width_, height_)) filter = Filter::Smooth;
  if (filter == Filter::Shrunk && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
  // The filter last set is remembered, so GL is told only of changes.
  if (std::exchange(filter_, filter) != filter) applyFilter(filter);
  return name_;
}

void Texture::allocate() {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  applyFilter(filter_);
  // Plain ES 2 can sample sides that are not powers of two only when clamped.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void Texture::uploadPatches() {
  // Patches go up in the order they were made, so a later one wins where they overlap.
  for (const Patch& patch : std::exchange(patches_, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.image.width(), patch.image.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, patch.image.pixels().data());
    hasMipmaps_ = false;
  }
}

}  // namespace engine

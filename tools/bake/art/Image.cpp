/*
 * Converts between a block of RGBA pixels and PNG or JPEG bytes. PNG goes both ways through
 * libpng's simplified interface, whose failures become a BakeError with its message; JPEG is only
 * written. The conversions rely on rows lying one after another without padding, four bytes to a
 * pixel.
 */
#include "bake/art/Image.h"

// jpeglib.h uses FILE without declaring it.
#include <cstdio>
//
#include <jpeglib.h>
#include <png.h>

#include <cstdlib>

#include "bake/BakeError.h"

namespace bake {

// index(0, height) is the number of pixels; it reads width_, which is declared, and so set, before
// pixels_.
Image::Image(int width, int height) : width_(width), height_(height), pixels_(index(0, height)) {}

Image Image::fromPng(const std::string& bytes) {
  png_image png = {.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw BakeError(png.message);
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr)) throw BakeError(png.message);
  return image;
}

std::string Image::toPng() const {
  png_image png = {.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(width_),
                   .height = static_cast<png_uint_32>(height_),
                   .format = PNG_FORMAT_RGBA};
  // An upper bound: the write below stores the real length in size, and the spare bytes are then
  // cut off.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels_.data(), 0, nullptr)) {
    throw BakeError(png.message);
  }
  bytes.resize(size);
  return bytes;
}

std::string Image::toJpeg(int quality) const {
  jpeg_error_mgr errors;
  jpeg_compress_struct jpeg;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);

  jpeg.image_width = width_;
  jpeg.image_height = height_;
  jpeg.input_components = sizeof(Pixel);
  // Four bytes with the last ignored, which matches Pixel. jpeg_set_defaults reads this, so it
  // comes first.
  jpeg.in_color_space = JCS_EXT_RGBX;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, quality, TRUE);
  // Colour at full resolution: halving it smears fine coloured edges.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < height_; ++y) {
    auto* row = const_cast<JSAMPLE*>(&at(0, y).red);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);

  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  // jpeg_mem_dest allocates with malloc and leaves the buffer to its caller.
  std::free(buffer);
  return bytes;
}

}  // namespace bake

/*
 * Turns PNG and JPEG bytes into RGBA pixels, and pixels back into PNG. `load` reads a file and
 * passes it to `decode`, which picks the codec by the leading bytes and shrinks whatever is still
 * above `largestSide`. The decoders check the size before they allocate pixels, and report trouble
 * as a `Failure` text, which `decode` logs before it gives nothing. Alpha is straight, not
 * premultiplied, which is why shrinking has to weigh the colours.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

static_assert(sizeof(Color) == 4, "the codecs and GL take rows of colours as RGBA bytes");

/// Why a picture was refused; empty when it was not.
using Failure = std::string;

constexpr char kTooLarge[] = "it is too large";

bool isTooLarge(unsigned width, unsigned height) {
  return width > Image::kLargestSide || height > Image::kLargestSide;
}

/// A JPEG can be decoded straight at a half, a quarter or an eighth of its size, which is far quicker.
unsigned jpegShrinkFor(unsigned width, unsigned height, int largestSide) {
  constexpr unsigned kLargestShrink = 8;
  if (largestSide < 1) return 1;
  const unsigned side = std::max(width, height);
  // Doubling stops before the longer side would fall below the limit, which leaves the exact fit
  // to `shrunkTo`: 4000 by 3000 with a limit of 900 passes 2000 and 1000, refuses 500 and so gives
  // 4.
  unsigned shrink = 1;
  while (shrink < kLargestShrink && side / (shrink * 2) >= static_cast<unsigned>(largestSide)) shrink *= 2;
  return shrink;
}

Failure decodePng(std::string_view bytes, Image& image) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return png.message;
  if (isTooLarge(png.width, png.height)) {
    // `png_image_finish_read` would free this, but it is not reached here.
    png_image_free(&png);
    return kTooLarge;
  }
  png.format = PNG_FORMAT_RGBA;
  // A 16-bit picture that states no gamma is taken as sRGB, not as linear light.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  image = Image(static_cast<int>(png.width), static_cast<int>(png.height));
  // A stride of 0 means rows packed without gaps, as `pixels_` holds them.
  return png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr) ? "" : png.message;
}

// Wraps one decompression, so that the destructor frees the library's memory however `read` ends:
// by success, an early return or a jump.
class JpegReader {
 public:
  JpegReader() {
    // `jpeg_create_decompress` keeps `err` and `client_data` while it clears the rest, so both may
    // be set ahead of it.
    jpeg_.err = jpeg_std_error(&errors_);
    jpeg_.client_data = this;
    errors_.error_exit = fail;
    // A file cut short is only a warning to the library, which would fill the rest with grey.
    errors_.emit_message = [](j_common_ptr jpeg, int level) {
      // Warnings have level -1; from 0 up come mere trace messages, which are dropped.
      if (level < 0) fail(jpeg);
    };
  }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;
  ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

  // The library reports errors by a long jump, so no local of this function may need destroying.
  const char* read(std::string_view bytes, Image& image, int largestSide) {
    // Returns a second time, with 1, when `fail` jumps back; `message_` is filled by then.
    if (setjmp(onError_)) return message_;
    jpeg_create_decompress(&jpeg_);
    jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg_, TRUE);
    if (isTooLarge(jpeg_.image_width, jpeg_.image_height)) return kTooLarge;
    // The library fills the alpha byte in as opaque.
    jpeg_.out_color_space = JCS_EXT_RGBA;
    jpeg_.scale_num = 1;
    jpeg_.scale_denom = jpegShrinkFor(jpeg_.image_width, jpeg_.image_height, largestSide);
    jpeg_start_decompress(&jpeg_);
    image = Image(static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height));
    while (jpeg_.output_scanline < jpeg_.output_height) {
      auto* row = reinterpret_cast<JSAMPROW>(&image.at(0, static_cast<int>(jpeg_.output_scanline)));
      jpeg_read_scanlines(&jpeg_, &row, 1);
    }
    return "";
  }

 private:
  [[noreturn]] static void fail(j_common_ptr jpeg) {
    auto* reader = static_cast<JpegReader*>(jpeg->client_data);
    jpeg->err->format_message(jpeg, reader->message_);
    std::longjmp(reader->onError_, 1);
  }

  jpeg_decompress_struct jpeg_{};
  jpeg_error_mgr errors_{};
  std::jmp_buf onError_{};
  char message_[JMSG_LENGTH_MAX]{};
};

Failure decodeAny(std::string_view bytes, Image& image, int largestSide) {
  switch (Image::formatOf(bytes)) {
    case Image::Format::Png:
      return decodePng(bytes, image);
    case Image::Format::Jpeg:
      // The text returned may lie inside the reader, and is copied into the `Failure` before the
      // temporary dies.
      return JpegReader().read(bytes, image, largestSide);
    case Image::Format::Unknown:
      break;
  }
  return "it is neither PNG nor JPEG";
}

void logRefusal(std::string_view name, const Failure& failure) {
  log("Cannot load picture %s: %s", std::string(name).c_str(), failure.c_str());
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Image::Format Image::formatOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return Format::Png;
  if (bytes.starts_with("\xff\xd8\xff")) return Format::Jpeg;
  return Format::Unknown;
}

std::optional<Image> Image::decode(std::string_view bytes, std::string_view name, int largestSide) {
  Image image;
  const Failure failure = decodeAny(bytes, image, largestSide);
  if (failure.empty())
    return std::max(image.width(), image.height()) > largestSide ? image.shrunkTo(largestSide)
                                                                 : std::move(image);
  logRefusal(name, failure);
  return std::nullopt;
}

std::optional<Image> Image::load(std::string_view file, int largestSide) {
  if (const auto bytes = files::read(file)) return decode(*bytes, file, largestSide);
  logRefusal(file, "it is missing or unreadable");
  return std::nullopt;
}

Image Image::shrunkTo(int largestSide) const {
  const int side = std::max(width_, height_);
  if (side <= largestSide || largestSide < 1) return *this;
  // Rounds to the nearest and keeps at least one pixel: 1000 by 3 with a limit of 100 gives 100 by
  // 1, as 800 / 1000 is 0.
  const auto scaled = [&](int length) {
    return std::max(1, static_cast<int>((static_cast<int64_t>(length) * largestSide + side / 2) / side));
  };
  Image shrunk(scaled(width_), scaled(height_));
  for (int y = 0; y < shrunk.height_; ++y) {
    // The source rows are shared out without gap or overlap: 5 rows into 2 gives rows 0 and 1,
    // then 2 to 4. Columns go the same way.
    const int top = y * height_ / shrunk.height_;
    const int bottom = std::max(top + 1, (y + 1) * height_ / shrunk.height_);
    for (int x = 0; x < shrunk.width_; ++x) {
      const int left = x * width_ / shrunk.width_;
      const int right = std::max(left + 1, (x + 1) * width_ / shrunk.width_);
      // Weighed by their alpha, so that the colour of a clear pixel does not bleed into its neighbours.
      uint64_t r = 0, g = 0, b = 0, a = 0;
      for (int sy = top; sy < bottom; ++sy) {
        for (int sx = left; sx < right; ++sx) {
          const Color pixel = at(sx, sy);
          r += uint64_t{pixel.r} * pixel.a;
          g += uint64_t{pixel.g} * pixel.a;
          b += uint64_t{pixel.b} * pixel.a;
          a += pixel.a;
        }
      }
      const uint64_t count = static_cast<uint64_t>(bottom - top) * (right - left);
      const auto mean = [a](uint64_t sum) {
        // A wholly clear block has no colour to average, and `a` would be a zero divisor.
        return a ? static_cast<uint8_t>((sum + a / 2) / a) : uint8_t{0};
      };
      // An opaque red pixel beside a clear one gives full red, 65152 / 255, at alpha 256 / 2 =
      // 128.
      shrunk.at(x, y) = {mean(r), mean(g), mean(b), static_cast<uint8_t>((a + count / 2) / count)};
    }
  }
  return shrunk;
}

std::optional<std::string> Image::encodePng() const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width_),
                .height = static_cast<png_uint_32>(height_),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound; the write sets `size` to the length used, to which the string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels_.data(), 0, nullptr))
    return std::nullopt;
  bytes.resize(size);
  return bytes;
}

bool Image::savePng(const std::string& path) const {
  const auto bytes = encodePng();
  return bytes && files::writeAtomically(path, *bytes);
}

}  // namespace engine

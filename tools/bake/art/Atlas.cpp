/*
 * Packs pictures onto shelves, trying a range of page widths and keeping the layout of least area.
 * The constructor settles each frame's place; `png`, `propertyList` and `regionList` then read
 * that same layout, so the image and its index agree. Frames point at the caller's rasters, and
 * their pixels are decoded only when `png` finds no cached page.
 */
#include "bake/art/Atlas.h"

#include <algorithm>
#include <sstream>
#include <tuple>

#include "bake/BakeError.h"
#include "bake/Xml.h"
#include "bake/art/Image.h"

namespace bake {
namespace {

/// Each frame's edge is repeated this far outwards, so that filtering never reaches a neighbour.
constexpr int kExtrusion = 2;
constexpr int kWidthStep = 64;

// The loops run past the frame on each side, and clamping takes the nearest edge pixel there: x =
// -2 and x = -1 both read column 0. `left` and `top` must leave room for that margin on the page.
void paste(const Image& frame, int left, int top, Image& page) {
  for (int y = -kExtrusion; y < frame.height() + kExtrusion; ++y) {
    for (int x = -kExtrusion; x < frame.width() + kExtrusion; ++x) {
      page.at(left + x, top + y) =
          frame.at(std::clamp(x, 0, frame.width() - 1), std::clamp(y, 0, frame.height() - 1));
    }
  }
}

// A property list pairs a key with the element after it, so the two are appended together and the
// value is returned for filling.
pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
  dictionary.append_child("key").text() = key.c_str();
  return dictionary.append_child(type);
}

}  // namespace

Atlas::Atlas(std::vector<const Raster*> rasters) {
  // Tallest first, and by name among equals, so that the order of the input does not change the
  // layout.
  std::sort(rasters.begin(), rasters.end(), [](const Raster* a, const Raster* b) {
    return std::tie(b->height, a->name) < std::tie(a->height, b->name);
  });
  for (int width = kWidthStep; width <= kLargestSide; width += kWidthStep) {
    Atlas candidate = packed(rasters, width);
    // `packed` may exceed the width it was given: at 64, a picture 100 wide still gets its cell of
    // 104. So the real size is what counts here.
    if (std::max(candidate.width_, candidate.height_) > kLargestSide) continue;
    if (frames_.empty() || candidate.width_ * candidate.height_ < width_ * height_)
      *this = std::move(candidate);
  }
  if (frames_.empty()) throw BakeError("its pictures do not fit one texture");
}

// Shelves, tallest first; a picture goes on the first that has room.
Atlas Atlas::packed(const std::vector<const Raster*>& rasters, int width) {
  struct Shelf {
    int top;
    int filled;
  };
  std::vector<Shelf> shelves;
  Atlas atlas;
  for (const Raster* raster : rasters) {
    const int cellWidth = raster->width + 2 * kExtrusion;
    auto shelf = std::find_if(shelves.begin(), shelves.end(),
                              [&](const Shelf& open) { return open.filled + cellWidth <= width; });
    if (shelf == shelves.end()) {
      // The first picture sets the shelf's height; later ones are no taller, thanks to the
      // sorting.
      shelf = shelves.insert(shelf, {atlas.height_, 0});
      atlas.height_ += raster->height + 2 * kExtrusion;
    }
    atlas.frames_.push_back({raster, shelf->filled + kExtrusion, shelf->top + kExtrusion});
    shelf->filled += cellWidth;
    atlas.width_ = std::max(atlas.width_, shelf->filled);
  }
  return atlas;
}

std::string Atlas::png(Bakery& bakery) const {
  // The index holds the places and sizes, and the fingerprints stand for the pixels, so a change
  // in either makes a new page.
  std::string recipe = propertyList("atlas");
  for (const Frame& frame : frames_) recipe += fingerprint(frame.raster->png) + " ";
  return bakery.cached(recipe, [this] {
    Image page(width_, height_);
    for (const Frame& frame : frames_) paste(Image::fromPng(frame.raster->png), frame.x, frame.y, page);
    return page.toPng();
  });
}

std::string Atlas::propertyList(const std::string& texture) const {
  pugi::xml_document document;
  pugi::xml_node list = document.append_child("plist");
  list.append_attribute("version") = "1.0";
  const pugi::xml_node root = list.append_child("dict");
  addEntry(root, "texture", "string").text() = texture.c_str();
  const pugi::xml_node frames = addEntry(root, "frames", "dict");
  for (const Frame& frame : frames_) {
    const pugi::xml_node entry = addEntry(frames, frame.raster->name, "dict");
    addEntry(entry, "x", "integer").text() = frame.x;
    addEntry(entry, "y", "integer").text() = frame.y;
    addEntry(entry, "width", "integer").text() = frame.raster->width;
    addEntry(entry, "height", "integer").text() = frame.raster->height;
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + xmlText(list, pugi::format_indent);
}

std::string Atlas::regionList(const std::string& texture) const {
  std::ostringstream list;
  list << texture << " 1\n";  // a pixel for each unit of the skeleton
  for (const auto& [raster, x, y] : frames_) {
    // The extension is cut off: "arm.png" is listed as "arm".
    list << raster->name.substr(0, raster->name.rfind('.')) << ' ' << x << ' ' << y << ' ' << raster->width
         << ' ' << raster->height << '\n';
  }
  return std::move(list).str();
}

}  // namespace bake

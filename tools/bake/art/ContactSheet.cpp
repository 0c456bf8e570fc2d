/*
 * Lays the pictures out in rows, has the rasteriser draw a background with their names, and blends
 * each picture over it. `layOut` fixes the cells once, and both the captions and the blending use
 * them, so a name stays above its picture.
 */
#include "bake/art/ContactSheet.h"

#include <algorithm>

#include "bake/Xml.h"
#include "bake/art/Image.h"

namespace bake {
namespace {

constexpr int kUsualWidth = 1760;
constexpr int kGap = 12;
constexpr int kCaptionSize = 11;
constexpr int kCaptionLetterWidth = 6;

struct Cell {
  const Raster* raster;
  int x;
  int y;
};

struct Page {
  int width = kUsualWidth;
  int height = 0;
  std::vector<Cell> cells;
};

Page layOut(const std::vector<const Raster*>& rasters) {
  Page page;
  for (const Raster* raster : rasters) page.width = std::max(page.width, raster->width + 2 * kGap);
  // Starting at the right edge makes the first picture open a row, at y = 0 + 12 + 11 = 23, where
  // the 11 is room for the caption.
  int x = page.width;
  int y = 0;
  for (const Raster* raster : rasters) {
    // A long name widens its cell: 20 letters claim 120 pixels even over a picture of 50.
    const int width = std::max(raster->width, static_cast<int>(raster->name.size()) * kCaptionLetterWidth);
    if (x + width + kGap > page.width) {
      x = kGap;
      y = page.height + kGap + kCaptionSize;
    }
    page.cells.push_back({raster, x, y});
    page.height = std::max(page.height, y + raster->height + kGap);
    x += width + kGap;
  }
  return page;
}

std::string captions(const Page& page) {
  pugi::xml_document document;
  pugi::xml_node svg = document.append_child("svg");
  svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  svg.append_attribute("width") = page.width;
  svg.append_attribute("height") = page.height;
  svg.append_attribute("font-size") = kCaptionSize;
  svg.append_attribute("fill") = "#b9cdd1";
  // Comes before the texts, since SVG paints in document order and this covers the whole page.
  svg.append_child("rect").append_attribute("style") = "fill:#2b4a52";
  svg.last_child().append_attribute("width") = page.width;
  svg.last_child().append_attribute("height") = page.height;
  for (const Cell& cell : page.cells) {
    pugi::xml_node caption = svg.append_child("text");
    caption.append_attribute("x") = cell.x;
    caption.append_attribute("y") = cell.y - kCaptionSize / 2;
    caption.text() = cell.raster->name.c_str();
  }
  return xmlText(svg);
}

void blend(const Cell& cell, Image& sheet) {
  const Image picture = Image::fromPng(cell.raster->png);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Pixel& over = picture.at(x, y);
      Pixel& under = sheet.at(cell.x + x, cell.y + y);
      for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
        // The two weights add up to 255: 200 at alpha 128 over 100 gives (25600 + 12700) / 255 =
        // 150. The sheet's own alpha stays as it was.
        under.*channel = (over.*channel * over.alpha + under.*channel * (255 - over.alpha)) / 255;
      }
    }
  }
}

}  // namespace

std::string contactSheet(const std::vector<const Raster*>& rasters, const Rasteriser& rasteriser) {
  const Page page = layOut(rasters);
  Image sheet = Image::fromPng(rasteriser.draw(captions(page), page.width, page.height));
  for (const Cell& cell : page.cells) blend(cell, sheet);
  return sheet.toPng();
}

}  // namespace bake

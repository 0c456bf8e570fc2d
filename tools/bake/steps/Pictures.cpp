// Draws every picture for each set, as loose files and in atlases.
#include <algorithm>
#include <cmath>
#include <map>

#include "bake/BakeError.h"
#include "bake/Steps.h"
#include "bake/System.h"
#include "bake/art/Atlas.h"
#include "bake/art/ContactSheet.h"
#include "bake/art/Image.h"
#include "bake/art/Picture.h"

namespace bake {
namespace {

constexpr int kJpegQuality = 93;

// The folder ends in a slash because names are appended to it directly.
struct PictureSet {
  const char* folder;
  double scale;
};
constexpr PictureSet kLargeSet = {"game.bundle/1280/", 1};
constexpr PictureSet kSmallSet = {"game.bundle/800/", 0.625};

using Groups = std::map<std::string, std::vector<const Raster*>>;

/// All the pictures at the scale of one set.
class DrawnSet {
 public:
  // Draws every picture and writes the loose files before it returns, so the other methods find
  // all rasters complete. The pictures are held by reference and must outlive this object.
  DrawnSet(Bakery& bakery, const Rasteriser& rasteriser, const std::vector<Picture>& pictures, PictureSet set)
      : bakery_(bakery), pictures_(pictures), folder_(set.folder), rasters_(pictures.size()) {
    // rasters_ has its full size already and each task fills only its own element, so the tasks
    // need no lock.
    inParallel(pictures.size(), [&](size_t index) {
      const Picture& picture = pictures[index];
      // Skeletons have one page for both sets.
      const bool onlyInSkeleton = picture.folder.empty() && picture.atlases.empty();
      const double scale = picture.fixedScale || onlyInSkeleton ? 1 : set.scale;
      // Rounds halves up: a side of 100 at 0.625 is 62.5 and becomes 63. The smallest side, 1,
      // still gives 1.
      const int width = static_cast<int>(std::lround(picture.width * scale));
      const int height = static_cast<int>(std::lround(picture.height * scale));
      within(picture.manifest + ": " + picture.name, [&] {
        rasters_[index] = {picture.name, width, height, rasteriser.draw(picture.svg, width, height)};
        if (!picture.folder.empty()) putLooseFile(picture.folder, rasters_[index]);
      });
    });
  }

  void putSpriteSheets() const {
    putAtlases(&Picture::atlases, [this](const std::string& name, const Atlas& atlas) {
      bakery_.put(folder_ + "plist/" + name + ".png", atlas.png(bakery_));
      bakery_.put(folder_ + "plist/" + name + ".plist", atlas.propertyList(name + ".png"));
    });
  }

  // The paths do not include the set's folder, so this is called for the large set only; the small
  // one would write to the same files with some pictures scaled down.
  void putSkeletonPages() const {
    putAtlases(&Picture::skeletons, [this](const std::string& name, const Atlas& atlas) {
      const std::string page = name + "_page.png";
      bakery_.put("game.bundle/spine/" + page, atlas.png(bakery_));
      bakery_.put("game.bundle/spine/" + name + ".atlas", atlas.regionList(page));
    });
  }

  void writeContactSheets(const Rasteriser& rasteriser) const {
    Groups manifests;
    for (size_t index = 0; index < pictures_.size(); ++index) {
      manifests[pictures_[index].manifest].push_back(&rasters_[index]);
    }
    forEach(manifests, [&](std::string name, const std::vector<const Raster*>& rasters) {
      // Takes the name by value in order to edit it: art/table/cues.xml becomes table/cues.xml,
      // then table/cues.png, then table-cues.png.
      name = name.substr(name.find('/') + 1);
      name.replace(name.rfind('.'), std::string::npos, ".png");
      std::replace(name.begin(), name.end(), '/', '-');
      writeFile(bakery_.options().sheets + "/" + name, contactSheet(rasters, rasteriser));
    });
  }

 private:
  void putLooseFile(const std::string& folder, const Raster& raster) const {
    const auto jpeg = [&] {
      // The key covers the quality and the PNG's content, so a change to either encodes the
      // picture again.
      return bakery_.cached("jpeg " + std::to_string(kJpegQuality) + " " + fingerprint(raster.png),
                            [&] { return Image::fromPng(raster.png).toJpeg(kJpegQuality); });
    };
    bakery_.put(folder_ + folder + "/" + raster.name, raster.name.ends_with(".jpg") ? jpeg() : raster.png);
  }

  // The member pointer chooses which list of names to group by, atlases or skeletons. A picture
  // joins every group it names, in picture order. Groups are handled in parallel, so put must bear
  // being called from several threads at once.
  void putAtlases(std::vector<std::string> Picture::*names,
                  const std::function<void(const std::string&, const Atlas&)>& put) const {
    Groups atlases;
    for (size_t index = 0; index < pictures_.size(); ++index) {
      for (const std::string& name : pictures_[index].*names) atlases[name].push_back(&rasters_[index]);
    }
    forEach(atlases, [&](const std::string& name, const std::vector<const Raster*>& rasters) {
      within("atlas " + name, [&] { put(name, Atlas(rasters)); });
    });
  }

  template <class Work>
  static void forEach(const Groups& groups, const Work& work) {
    inParallel(groups.size(), [&](size_t index) {
      // A map has no access by position, so each task steps from the beginning to its own group.
      const auto group = std::next(groups.begin(), static_cast<std::ptrdiff_t>(index));
      work(group->first, group->second);
    });
  }

  Bakery& bakery_;
  const std::vector<Picture>& pictures_;
  std::string folder_;
  // Groups point into this, so it must not be resized after construction.
  std::vector<Raster> rasters_;
};

}  // namespace

void bakePictures(Bakery& bakery) {
  const std::vector<Picture> pictures = readPictures(bakery);
  const Rasteriser rasteriser(bakery);

  const DrawnSet large(bakery, rasteriser, pictures, kLargeSet);
  large.putSpriteSheets();
  large.putSkeletonPages();
  if (!bakery.options().sheets.empty()) large.writeContactSheets(rasteriser);

  // Constructing the set already writes its loose files; only the sprite sheets remain, as the
  // skeleton pages and contact sheets come from the large set.
  DrawnSet(bakery, rasteriser, pictures, kSmallSet).putSpriteSheets();
}

}  // namespace bake

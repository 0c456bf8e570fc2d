// A stage laid out for a phone's screen as the game lays itself out: its points, its layout scale and the
// asset set that suits it, with the table's atlases loaded.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/files/Files.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/View.h"
#include "framework/core/Scale.h"
#include "support/engine/Stage.h"

namespace kavo {

struct Screen {
  const char* name;
  engine::Size pixels;
};

inline void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

inline constexpr Screen kScreens[] = {
    {"Desktop", {1280, 768}}, {"SmallPhone", {854, 480}}, {"WidePhone", {2340, 1080}}};

class TableStage : public support::Stage {
 public:
  explicit TableStage(engine::Size pixels = {1280, 768}) : Stage(pixels) {
    const bool large = pixels.width > 900;
    const engine::Size assets = large ? engine::Size{1280, 768} : engine::Size{800, 480};
    engine::view().setDesignSize(pixels);
    engine::view().setContentScale(std::max(assets.width / pixels.width, assets.height / pixels.height));
    tarvo::setScaleCoordinate(std::max(1280 / pixels.width, 768 / pixels.height));
    const std::string set = std::string("game.bundle/") + (large ? "1280" : "800");
    for (const char* folder : {"plist", "ingame", "public", "table", "balls", "cue", "popup", "loadding"}) {
      engine::files::addSearchPath(set + "/" + folder);
    }
    for (const char* folder : {"game.bundle/spine", "data", "ogg.bundle", ""})
      engine::files::addSearchPath(folder);
    for (const char* atlas :
         {"ingame_image.plist", "control.plist", "number_image.plist", "tutorial_image.plist"}) {
      engine::frames::loadAtlas(atlas);
    }
  }
  ~TableStage() { tarvo::setScaleCoordinate(1); }
};

}  // namespace kavo

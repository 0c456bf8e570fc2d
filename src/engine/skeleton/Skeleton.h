// Bones, pictures and their keyed animations, as assets/art/animations/README.md describes them.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

struct Skeleton {
  static constexpr int kNoBone = -1;
  using Numbers = std::array<float, 4>;

  struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
  };

  struct Bone {
    std::string name;
    int parent = kNoBone;  // always an earlier bone
    Pose rest;
  };

  struct Picture {
    std::string name;
    int bone = kNoBone;
    Pose pose;
    Shared<SpriteFrame> frame;
    Size size;        // in skeleton units
    Numbers color{};  // red, green, blue and alpha, 0 to 255
    bool additive = false;
  };

  /// Up to four numbers that change with time.
  struct Track {
    struct Key {
      float time = 0;
      Numbers numbers{};
      ease::Curve curve = ease::linear;  // towards the next key
    };

    /// `unkeyed` when there is no key.
    Numbers at(float time, const Numbers& unkeyed) const;

    std::vector<Key> keys;
  };

  struct BoneTracks {
    Track move;
    Track turn;
    Track scale;
  };

  /// It has tracks, empty or not, for each bone and each picture.
  struct Animation {
    float duration = 0;
    std::vector<BoneTracks> bones;
    std::vector<Track> colors;
  };

  /// Nothing, and a log line, when a file is missing or breaks the format.
  static std::optional<Skeleton> load(std::string_view jsonFile, std::string_view atlasFile);

  std::vector<Bone> bones;
  std::vector<Picture> pictures;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace engine

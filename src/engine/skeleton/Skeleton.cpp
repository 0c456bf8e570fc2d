/*
 * Turns a JSON description and a text atlas into a Skeleton, and samples key tracks at a given
 * time. Reading goes atlas, bones, pictures, animations, because the later parts refer to the
 * earlier ones by name. The small readers check each value as they take it and throw BadFormat,
 * which ends in `Skeleton::load` as a log line and an empty result, so a half-read skeleton never
 * gets out.
 */
#include "engine/skeleton/Skeleton.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Atlas.h"

namespace engine {
namespace {

using Json = rapidjson::Value;
using Numbers = Skeleton::Numbers;
using Track = Skeleton::Track;

/// Thrown at the first thing that is wrong, and caught in `Skeleton::load`.
struct BadFormat : std::runtime_error {
  using runtime_error::runtime_error;
};

void require(bool condition, const std::string& complaint) {
  if (!condition) throw BadFormat(complaint);
}

// A curve turns the share of time passed between two keys into the share of the way covered.
// "step" stays at 0, so the earlier key's numbers hold until the next key's time.
const std::map<std::string_view, ease::Curve> kCurves = {
    {"linear", ease::linear},   {"in", ease::quadIn},    {"out", ease::quadOut},
    {"inOut", ease::sineInOut}, {"back", ease::backOut}, {"step", [](float) { return 0.f; }}};

struct Images {
  std::map<std::string, Shared<SpriteFrame>> byName;
  float pixelsPerUnit = 0;
};

Images readAtlas(std::string_view file) {
  std::istringstream words(files::read(file).value_or(""));
  Images images;
  std::string name;
  // A missing file reads as an empty text, so it fails here too. The scale must be above 0 because
  // picture sizes are divided by it.
  require(words >> name >> images.pixelsPerUnit && images.pixelsPerUnit > 0,
          "its atlas is missing or damaged");
  const Shared<Texture> sheet = atlas::loadSheet(file, name);
  require(static_cast<bool>(sheet), "it has no sheet");
  for (int x, y, width, height; words >> name;) {
    require(static_cast<bool>(words >> x >> y >> width >> height), name + " is cut short in the atlas");
    // A null frame is stored as well; it becomes an error only if a picture asks for that image.
    images.byName[name] = atlas::frameWithin(sheet, x, y, width, height);
  }
  return images;
}

// Null means that the key is absent, which lets callers use a default yet still reject a value of
// the wrong type.
const Json* member(const Json& object, const char* key) {
  require(object.IsObject(), std::string("expected an object around \"") + key + '"');
  const auto found = object.FindMember(key);
  return found == object.MemberEnd() ? nullptr : &found->value;
}

Json::ConstArray listIn(const Json& object, const char* key) {
  // Static, because the returned view refers to it after the call.
  static const Json kEmpty(rapidjson::kArrayType);
  const Json* value = member(object, key);
  require(!value || value->IsArray(), std::string(key) + " is not a list");
  return (value ? *value : kEmpty).GetArray();
}

Json::ConstObject tableIn(const Json& object, const char* key) {
  static const Json kEmpty(rapidjson::kObjectType);
  const Json* value = member(object, key);
  require(!value || value->IsObject(), std::string(key) + " is not an object");
  return (value ? *value : kEmpty).GetObject();
}

std::string textIn(const Json& object, const char* key, const std::string& absent = "") {
  const Json* value = member(object, key);
  require(!value || value->IsString(), std::string(key) + " is not a text");
  return value ? value->GetString() : absent;
}

float toNumber(const Json& value) {
  constexpr double kLargest = 1e6;
  // The range is checked as a double, before the value is narrowed to a float.
  require(value.IsNumber() && std::abs(value.GetDouble()) <= kLargest, "expected a number");
  return value.GetFloat();
}

float numberIn(const Json& object, const char* key, float absent = 0) {
  const Json* value = member(object, key);
  return value ? toNumber(*value) : absent;
}

// The numbers overwrite the front of `absent`: "scale": [2, 3] over {1, 1} gives {2, 3, 0, 0}. An
// absent or empty list leaves the defaults. `count` may be at most 4, the room in Numbers.
Numbers numbersIn(const Json& object, const char* key, size_t count, Numbers absent) {
  const auto list = listIn(object, key);
  require(list.Empty() || list.Size() == count, std::string(key) + " has the wrong length");
  std::transform(list.begin(), list.end(), absent.begin(), toNumber);
  return absent;
}

template <class Item>
int indexOf(const std::vector<Item>& items, const std::string& name) {
  // With duplicate names the first one is found.
  const auto found = std::ranges::find(items, name, &Item::name);
  require(found != items.end(), "nothing earlier is called " + name);
  return static_cast<int>(found - items.begin());
}

int boneNamedIn(const Json& object, const char* key, const Skeleton& skeleton) {
  return member(object, key) ? indexOf(skeleton.bones, textIn(object, key)) : Skeleton::kNoBone;
}

Skeleton::Pose readPose(const Json& json) {
  const auto scale = numbersIn(json, "scale", 2, {1, 1});
  return {{numberIn(json, "x"), numberIn(json, "y")}, numberIn(json, "rotation"), {scale[0], scale[1]}};
}

Skeleton::Picture readPicture(const Json& json, const Skeleton& skeleton, Images& images) {
  const std::string name = textIn(json, "name");
  // An image that the atlas lacks is inserted as null by the lookup, and refused on the next line.
  const Shared<SpriteFrame> frame = images.byName[textIn(json, "image", name)];
  require(static_cast<bool>(frame), "the atlas has no image for " + name);
  const Json* additive = member(json, "additive");
  return {.name = name,
          .bone = boneNamedIn(json, "bone", skeleton),
          .pose = readPose(json),
          .frame = frame,
          .size = frame->pixelRect().size / images.pixelsPerUnit,
          .color = numbersIn(json, "color", 4, {255, 255, 255, 255}),
          .additive = additive && additive->IsTrue()};
}

/// Also stretches `end` to the track's last key.
Track readTrack(const Json& json, const char* name, unsigned count, float& end) {
  Track track;
  for (const Json& entry : listIn(json, name)) {
    // A key is its time, `count` numbers and perhaps a curve's name. For "move", where `count` is
    // 2, both [0.5, 10, 20] and [0.5, 10, 20, "out"] will do.
    require(entry.IsArray() && (entry.Size() == count + 1 || entry.Size() == count + 2),
            std::string("a key of ") + name + " has the wrong length");
    Track::Key key{.time = toNumber(entry[0])};
    std::transform(entry.Begin() + 1, entry.Begin() + 1 + count, key.numbers.begin(), toNumber);
    if (entry.Size() == count + 2) {
      const Json& curve = entry[count + 1];
      require(curve.IsString() && kCurves.contains(curve.GetString()), "a key has an unknown curve");
      key.curve = kCurves.at(curve.GetString());
    }
    // `Track::at` searches by halves and needs this order. Equal times are allowed and make a
    // sudden jump, since the later of the two counts from that time on.
    require(track.keys.empty() || key.time >= track.keys.back().time, "keys are out of order");
    end = std::max(end, key.time);
    track.keys.push_back(key);
  }
  return track;
}

Skeleton::Animation readAnimation(const Json& json, const Skeleton& skeleton) {
  Skeleton::Animation animation;
  // Both lists run parallel to the skeleton's own, so one index serves both. A bone or picture
  // that the animation does not mention keeps empty tracks, and so its look at rest.
  animation.bones.resize(skeleton.bones.size());
  animation.colors.resize(skeleton.pictures.size());
  float end = 0;
  for (const auto& [name, tracks] : tableIn(json, "bones")) {
    animation.bones[indexOf(skeleton.bones, name.GetString())] = {readTrack(tracks, "move", 2, end),
                                                                  readTrack(tracks, "turn", 1, end),
                                                                  readTrack(tracks, "scale", 2, end)};
  }
  for (const auto& [name, tracks] : tableIn(json, "pictures")) {
    animation.colors[indexOf(skeleton.pictures, name.GetString())] = readTrack(tracks, "color", 4, end);
  }
  // Without a duration of its own the animation ends at the latest key of all its tracks.
  animation.duration = std::max(0.f, numberIn(json, "duration", end));
  return animation;
}

Skeleton readSkeleton(std::string_view jsonFile, std::string_view atlasFile) {
  rapidjson::Document json;
  // The iterative parser does not recurse, so deeply nested JSON cannot use up the call stack.
  json.Parse<rapidjson::kParseIterativeFlag>(files::read(jsonFile).value_or("").c_str());
  require(!json.HasParseError(), "it is missing or is not JSON");
  Images images = readAtlas(atlasFile);

  Skeleton skeleton;
  for (const Json& bone : listIn(json, "bones")) {
    // The parent is looked up before this bone is added, so its index is always the lower one.
    // Drawing relies on that, and it rules out cycles.
    skeleton.bones.push_back({textIn(bone, "name"), boneNamedIn(bone, "parent", skeleton), readPose(bone)});
  }
  for (const Json& picture : listIn(json, "pictures")) {
    skeleton.pictures.push_back(readPicture(picture, skeleton, images));
  }
  for (const auto& [name, animation] : tableIn(json, "animations")) {
    skeleton.animations[name.GetString()] = readAnimation(animation, skeleton);
  }
  return skeleton;
}

}  // namespace

std::optional<Skeleton> Skeleton::load(std::string_view jsonFile, std::string_view atlasFile) {
  try {
    return readSkeleton(jsonFile, atlasFile);
  } catch (const BadFormat& error) {
    log("Cannot load skeleton %s: %s", std::string(jsonFile).c_str(), error.what());
    return std::nullopt;
  }
}

Numbers Track::at(float time, const Numbers& unkeyed) const {
  if (keys.empty()) return unkeyed;
  // The first key strictly later than `time`. The one before it is at or before `time`, so the
  // division below never has a zero span, even when keys share a time. Before the first key and
  // after the last, the nearest key's numbers hold.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->numbers;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.numbers;

  // With linear keys of 10 at 1 s and 20 at 3 s, the share at 1.5 s is 0.25 and the result 12.5. A
  // curve that goes past 1 carries the numbers beyond the next key's.
  const float share = last.curve((time - last.time) / (next->time - last.time));
  Numbers mixed;
  for (size_t i = 0; i < mixed.size(); ++i) mixed[i] = std::lerp(last.numbers[i], next->numbers[i], share);
  return mixed;
}

}  // namespace engine

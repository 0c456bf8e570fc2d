/*
 * Plays one animation at a time over a skeleton's pose at rest. `play` picks the animation,
 * `update` moves its time on, and `draw` samples the tracks at that time, chains each bone to its
 * parent and draws the pictures in the order of their list. While no animation is set, the rest
 * pose and colours are drawn.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

Transform transformOf(const Skeleton::Pose& pose) {
  return Transform::from(pose.position, pose.rotation, pose.scale);
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(Skeleton skeleton, float pointsPerUnit)
    : skeleton_(std::move(skeleton)), pointsPerUnit_(pointsPerUnit), bonesToWorld_(skeleton_.bones.size()) {
  setUpdating(true);
}

Shared<SkeletonAnimation> SkeletonAnimation::create(std::string_view jsonFile, std::string_view atlasFile,
                                                    float pointsPerUnit) {
  auto skeleton = Skeleton::load(jsonFile, atlasFile);
  return skeleton ? make<SkeletonAnimation>(std::move(*skeleton), pointsPerUnit) : nullptr;
}

bool SkeletonAnimation::play(std::string_view name, bool loop) {
  const auto found = skeleton_.animations.find(name);
  if (found == skeleton_.animations.end()) {
    log("The skeleton has no animation %s", std::string(name).c_str());
    return false;
  }
  // Points into `skeleton_`, which is const, so it stays valid as long as the node.
  animation_ = &found->second;
  time_ = 0;
  loops_ = loop;
  return true;
}

void SkeletonAnimation::update(float seconds) {
  if (!animation_ || !isVisible()) return;
  const float duration = animation_->duration;
  // A loop of 2 s at 1.9 s, moved on by 0.3 s, comes to 0.2 s. A loop without duration must not
  // reach fmod, which would give NaN. Otherwise time stops at the duration, which is what ends
  // `isPlaying`.
  time_ = loops_ && duration > 0 ? std::fmod(time_ + seconds, duration) : std::min(time_ + seconds, duration);
}

Transform SkeletonAnimation::boneToParent(size_t bone) const {
  const Skeleton::Pose& rest = skeleton_.bones[bone].rest;
  if (!animation_) return transformOf(rest);
  const Skeleton::BoneTracks& tracks = animation_->bones[bone];
  // Moves and turns are added to the rest pose and scales multiply it, so the values for an empty
  // track, 0 and 1, change nothing.
  const auto move = tracks.move.at(time_, {0, 0});
  const auto turn = tracks.turn.at(time_, {0});
  const auto scale = tracks.scale.at(time_, {1, 1});
  return transformOf({rest.position + Vec2{move[0], move[1]},
                      rest.rotation + turn[0],
                      {rest.scale.x * scale[0], rest.scale.y * scale[1]}});
}

Color SkeletonAnimation::pictureColor(size_t picture) const {
  const Skeleton::Numbers& rest = skeleton_.pictures[picture].color;
  // Unlike a bone's tracks, a colour track replaces the colour at rest.
  const Skeleton::Numbers now = animation_ ? animation_->colors[picture].at(time_, rest) : rest;
  const auto channel = [&](size_t i) {
    // Clamped first, since a curve may overshoot and the channel holds only 0 to 255.
    return static_cast<uint8_t>(std::lround(std::clamp(now[i], 0.f, 255.f)));
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

void SkeletonAnimation::draw(Renderer& renderer, const Transform& toWorld) {
  const Transform origin = toWorld * Transform::from({}, 0, {pointsPerUnit_, pointsPerUnit_});
  const auto boneToWorld = [&](int bone) { return bone == Skeleton::kNoBone ? origin : bonesToWorld_[bone]; };
  // One pass is enough because parents come first: a parent's entry is already this frame's when
  // its child reads it.
  for (size_t i = 0; i < skeleton_.bones.size(); ++i) {
    bonesToWorld_[i] = boneToWorld(skeleton_.bones[i].parent) * boneToParent(i);
  }

  const Color tint = displayColor();
  for (size_t i = 0; i < skeleton_.pictures.size(); ++i) {
    const Skeleton::Picture& picture = skeleton_.pictures[i];
    // Places the picture's centre, not its corner, at its pose.
    const Tile tile{picture.frame->pixelRect(), {-picture.size.center(), picture.size}};
    renderer.drawPicture(*picture.frame->texture(), tile,
                         boneToWorld(picture.bone) * transformOf(picture.pose), pictureColor(i) * tint,
                         picture.additive ? Blend::AddLight : Blend::Cover);
  }
}

}  // namespace engine

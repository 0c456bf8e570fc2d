// A node that plays the animations of a skeleton.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// It has no size: the skeleton's origin lies at its position. Its time passes only while it is visible
/// itself and updating (which it is at first), so one added hidden starts from its beginning when shown.
class SkeletonAnimation : public Node {
 public:
  SkeletonAnimation(Skeleton skeleton, float pointsPerUnit);
  /// Nothing, and a log line, when a file is missing or damaged.
  static Shared<SkeletonAnimation> create(std::string_view jsonFile, std::string_view atlasFile,
                                          float pointsPerUnit);

  /// Starts from the beginning; one that does not loop holds its last pose. False for an unknown name.
  bool play(std::string_view name, bool loop);
  /// Back to the pose at rest.
  void stop() { animation_ = nullptr; }
  bool isPlaying() const { return animation_ && (loops_ || time_ < animation_->duration); }

  void update(float seconds) override;

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  Transform boneToParent(size_t bone) const;
  Color pictureColor(size_t picture) const;

  const Skeleton skeleton_;
  float pointsPerUnit_;
  const Skeleton::Animation* animation_ = nullptr;
  float time_ = 0;
  bool loops_ = false;
  std::vector<Transform> bonesToWorld_;
};

}  // namespace engine

// The three programs that paint everything: plain colour, pictures and meshes.
#pragma once

namespace engine {

class Shader {
 public:
  enum class Kind { Plain, Picture, Solid };
  /// Every program takes its inputs at the same places.
  enum Attribute : unsigned { kPosition, kUv, kTint };

  /// Needs a current GL context. A program that the driver refuses is logged and paints nothing.
  explicit Shader(Kind kind);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  void use() const;
  int uniform(const char* name) const;

 private:
  unsigned program_;
};

}  // namespace engine

/*
 * Builds one GL program for each kind of painting from the sources below. Plain and Picture share
 * a vertex stage that takes positions in pixels, while Solid turns and places a mesh itself. The
 * constructor compiles and links, after which use() must come before any uniform is set.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Maps pixels to GL's range of -1 to 1: in a target 480 wide, x = 120 becomes -0.5.
constexpr char kFlatVertex[] = R"(
  uniform vec2 targetSize;
  attribute vec2 position;
  attribute vec2 uv;
  attribute vec4 tint;
  varying vec2 place;
  varying vec4 color;
  void main() {
    place = uv;
    color = tint;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
  })";

// Blown up by a pixel, so that the fragment shader has room to fade the rim.
constexpr char kSolidVertex[] = R"(
  uniform vec2 targetSize;
  uniform mat3 orientation;
  uniform mat3 toPixels;
  uniform vec2 radius;  // in the mesh's units, and in pixels
  attribute vec3 position;
  attribute vec2 uv;
  varying vec2 place;
  varying vec3 rim;
  void main() {
    vec2 seen = (orientation * position).xy * (1.0 + 1.0 / radius.y);
    place = uv;
    rim = vec3(seen * (radius.y / radius.x), radius.y + 0.5);
    gl_Position = vec4((toPixels * vec3(seen, 1.0)).xy / targetSize * 2.0 - 1.0, 0.0, 1.0);
  })";

// Medium precision cannot tell apart the texels of a large atlas.
constexpr char kFragmentPrecision[] = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
)";

constexpr char kPlainFragment[] = R"(
  varying vec4 color;
  void main() { gl_FragColor = color; })";

// Where mipmaps are in use, the bias leans to the sharper level.
constexpr char kPictureFragment[] = R"(
  uniform sampler2D picture;
  varying vec2 place;
  varying vec4 color;
  void main() { gl_FragColor = texture2D(picture, place, -0.5) * color; })";

// Coverage falls from 1 at half a pixel inside the rim, through 0.5 on it, to 0 at half a pixel
// outside. It scales all four channels because the colours are premultiplied.
constexpr char kSolidFragment[] = R"(
  uniform sampler2D picture;
  uniform vec4 color;
  varying vec2 place;
  varying vec3 rim;  // pixels from the middle, and the distance at which nothing is left
  void main() {
    float coverage = clamp(rim.z - length(rim.xy), 0.0, 1.0);
    gl_FragColor = texture2D(picture, place, -0.5) * color * coverage;
  })";

// Fragment shaders in ES 2 have no default precision for floats, so theirs is put in front. A
// failed compile is not reported here but makes the link fail, which the constructor logs.
// Deleting the shader only marks it: it lives as long as it is attached.
void attach(GLuint program, GLenum stage, const char* source) {
  const char* pieces[] = {stage == GL_FRAGMENT_SHADER ? kFragmentPrecision : "", source};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, pieces, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

const char* fragmentSource(Shader::Kind kind) {
  if (kind == Shader::Kind::Plain) return kPlainFragment;
  return kind == Shader::Kind::Picture ? kPictureFragment : kSolidFragment;
}

}  // namespace

Shader::Shader(Kind kind) : program_(glCreateProgram()) {
  attach(program_, GL_VERTEX_SHADER, kind == Kind::Solid ? kSolidVertex : kFlatVertex);
  attach(program_, GL_FRAGMENT_SHADER, fragmentSource(kind));
  // Locations take effect only at linking, so they are bound first. Naming an input that a program
  // lacks, such as the tint in Solid, is allowed.
  glBindAttribLocation(program_, kPosition, "position");
  glBindAttribLocation(program_, kUv, "uv");
  glBindAttribLocation(program_, kTint, "tint");
  glLinkProgram(program_);

  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked) return;
  char reason[512] = "";
  glGetProgramInfoLog(program_, sizeof reason, nullptr, reason);
  log("The graphics driver refused a shader: %s", reason);
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::use() const { glUseProgram(program_); }

// Gives -1 for a name the program does not use, and GL ignores values set there.
int Shader::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace engine

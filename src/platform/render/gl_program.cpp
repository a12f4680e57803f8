/*
 * Writes, compiles and links the shader pair for one kind of drawing, then looks up the uniforms
 * that the renderer sets before it draws. Both sources are assembled from the same kind, so that
 * the varyings one stage writes match those the other reads. A constructed program is left in use,
 * with its mask samplers already tied to their texture units.
 */
#include "platform/render/gl_program.hpp"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace zumbelo {
namespace {

/// The pattern once for each mask, with the mask's number in place of {0}.
std::string for_each_mask(const program_kind& kind, std::string_view pattern) {
  std::string lines;
  // Two masks turn "* shown(mask{0}, at_mask{0})" into a product with mask0 and mask1; no masks
  // give an empty string.
  for (std::size_t i = 0; i < kind.masks; ++i) lines += fmt::format(fmt::runtime(pattern), i);
  return lines;
}

std::string_view tint_varying(const program_kind& kind) {
  return kind.tinted ? "varying vec4 at_tint;" : "";
}

std::string_view fill_source(const program_kind& kind) {
  // Without a picture the tint is the only colour, so such a kind must be tinted, or at_tint is
  // undeclared and compiling fails.
  if (!kind.textured) return "at_tint";
  return kind.tinted ? "texture2D(picture, uv) * at_tint" : "texture2D(picture, uv)";
}

std::string vertex_source(const program_kind& kind) {
  // Doubled braces come out single. The projection holds a scale and an offset: with 2/800 and -1,
  // x from 0 to 800 becomes -1 to 1.
  return fmt::format(R"(
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 tint;
    uniform vec4 projection;
    varying vec2 at_uv;
    {}
    {}
    void main() {{
      gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
      at_uv = uv;
      {}
      {}
    }})",
                     tint_varying(kind),
                     for_each_mask(kind, "uniform mat3 to_mask{0}; varying vec2 at_mask{0};"),
                     kind.tinted ? "at_tint = tint;" : "",
                     for_each_mask(kind, "at_mask{0} = (to_mask{0} * vec3(position, 1.0)).xy;"));
}

std::string fragment_source(const program_kind& kind) {
  // The effect's source follows fill_at because it may call it, and goes in as an argument, so its
  // own braces need no doubling. In shown, a mask coordinate of 1.2 lies 0.7 from the middle,
  // beyond 0.5, and gives 0; otherwise the mask's edge pixels would stretch outwards.
  return fmt::format(R"(
    precision highp float;
    uniform sampler2D picture;
    uniform vec4 parameters;
    uniform float time;
    varying vec2 at_uv;
    {}
    {}
    vec4 fill_at(vec2 uv) {{ return {}; }}
    float shown(sampler2D mask, vec2 at) {{
      vec2 inside = step(abs(at - 0.5), vec2(0.5));
      return texture2D(mask, at).r * inside.x * inside.y;
    }}
    {}
    void main() {{ gl_FragColor = {}(at_uv) {}; }})",
                     tint_varying(kind),
                     for_each_mask(kind, "uniform sampler2D mask{0}; varying vec2 at_mask{0};"),
                     fill_source(kind), kind.effect ? kind.effect->source : "",
                     kind.effect ? "effect" : "fill_at",
                     for_each_mask(kind, "* shown(mask{0}, at_mask{0})"));
}

void attach_shader(GLuint program, GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 1024> words{};
  glGetShaderInfoLog(shader, words.size(), nullptr, words.data());
  // An attached shader is only marked here and goes when the program does; its log has to be read
  // first.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("a shader has a fault: {}", words.data()));
}

}  // namespace

gl_program::gl_program(const program_kind& kind) : id(glCreateProgram()) {
  attach_shader(id, GL_VERTEX_SHADER, vertex_source(kind));
  attach_shader(id, GL_FRAGMENT_SHADER, fragment_source(kind));
  // Locations take effect at linking, so they are bound before it. Being the same in each program,
  // they let the vertex pointers stay set when programs change.
  glBindAttribLocation(id, position_attribute, "position");
  glBindAttribLocation(id, uv_attribute, "uv");
  glBindAttribLocation(id, tint_attribute, "tint");
  glLinkProgram(id);
  glUseProgram(id);

  const auto uniform = [this](const std::string& name) {
    // Gives -1 for a uniform that the shader does not use, and OpenGL ignores values set there.
    return glGetUniformLocation(id, name.c_str());
  };
  projection = uniform("projection");
  parameters = uniform("parameters");
  time = uniform("time");
  for (int i = 0; std::cmp_less(i, kind.masks); ++i) {
    // Sets the program in use, hence glUseProgram above. Mask 0 reads unit 1, as the picture's
    // sampler keeps its initial unit 0.
    glUniform1i(uniform(fmt::format("mask{}", i)), i + 1);
    to_masks.push_back(uniform(fmt::format("to_mask{}", i)));
  }
}

}  // namespace zumbelo

#include "platform/render/gpu.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace zumbelo {

struct gl_texture {
  ~gl_texture() { dropped->push_back(id); }

  std::shared_ptr<std::vector<unsigned>> dropped;
  GLuint id = 0;
  std::optional<sampling> sampled;
  bool has_mipmaps = false;
  /// The smaller levels being made again on another thread; none where decoding failed.
  std::future<std::optional<mipmaps>> levels_ahead;
  /// Then the picture's own pixels, if it has any, are no longer what it shows.
  bool is_drawn_into = false;
};

namespace {

pixel_buffer white_pixel() {
  pixel_buffer picture({1, 1});
  picture.at(0, 0) = {255, 255, 255, 255};
  return picture;
}

void set_blending(blending blended) {
  if (blended == blending::replace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  if (blended == blending::multiply) {
    return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  }
  const GLenum beneath = blended == blending::add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
  glBlendFuncSeparate(GL_ONE, beneath, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void set_scissor(const bounds& box, pixel_size target, bool bottom_up) {
  if (box.size() == extent{target.width, target.height}) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  const double first_row = bottom_up ? target.height - box.bottom : box.top;
  glScissor(static_cast<GLint>(box.left), static_cast<GLint>(first_row),
            static_cast<GLint>(box.width()), static_cast<GLint>(box.height()));
}

void set_matrix(GLint uniform, const affine& map) {
  const auto f = [](double value) { return static_cast<float>(value); };
  const float columns[]{f(map.a), f(map.b), 0, f(map.c), f(map.d), 0, f(map.tx), f(map.ty), 1};
  glUniformMatrix3fv(uniform, 1, GL_FALSE, columns);
}

void point_at_vertices(const vertex& first) {
  glVertexAttribPointer(position_attribute, 2, GL_FLOAT, GL_FALSE, sizeof(vertex), &first.x);
  glVertexAttribPointer(uv_attribute, 2, GL_FLOAT, GL_FALSE, sizeof(vertex), &first.u);
  glVertexAttribPointer(tint_attribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(vertex), &first.tint);
}

/// Where a call's opaque part holds fewer pixels, it is blended with the part that follows.
constexpr double most_pixels_blended_for_a_call = 50'000;

/// Whether the next call holds the rest of the same picture, or the same colour. Opaque pixels
/// look the same blended.
bool is_opaque_part(const draw_call& opaque, const draw_call& next) {
  if (opaque.state.blended != blending::replace || next.state.blended != blending::normal) {
    return false;
  }
  draw_state blended = opaque.state;
  blended.blended = blending::normal;
  return blended == next.state;
}

double area_of(std::span<const vertex> triangles) {
  double twice = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const vertex& a = triangles[i];
    const vertex& b = triangles[i + 1];
    const vertex& c = triangles[i + 2];
    twice += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  }
  return twice / 2;
}

GLint min_filter(sampling sampled) {
  return sampled == sampling::minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
}

void clear_to(float alpha) {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

gpu::gpu(const runtime_options& options) : window_(options), white_(white_pixel()) {
  glGenFramebuffers(1, &framebuffer_);
  glDisable(GL_DITHER);
  for (const GLuint attribute : {position_attribute, uv_attribute, tint_attribute}) {
    glEnableVertexAttribArray(attribute);
  }
}

void gpu::begin() {
  window_.make_current();
  glDeleteTextures(static_cast<GLsizei>(dropped_->size()), dropped_->data());
  dropped_->clear();
}

void gpu::draw_to_window(const draw_list& list) {
  upload_all(list);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  draw(list, true, true);
}

// What is drawn into a texture stays, so it waits for every picture's levels. It is also carried
// out at once: llvmpipe holds on to the pictures of such a drawing until it has done it, and now
// and then one that is deleted before then keeps its memory until the window closes.
void gpu::draw_to_texture(const draw_list& list, texture& target, bool on_black) {
  upload_all(list, true);
  aim_at(target);
  draw(list, false, on_black);
  uploaded(target).has_mipmaps = false;
  glFinish();
}

pixel_buffer gpu::read(texture& source) {
  begin();
  aim_at(source);
  pixel_buffer picture(source.size_px());
  glReadPixels(0, 0, picture.size.width, picture.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  return picture;
}

void gpu::finish() {
  begin();
  glFinish();
}

gl_texture& gpu::uploaded(texture& picture, sampling sampled) {
  if (picture.uploaded_) return *picture.uploaded_;
  picture.uploaded_ = std::make_shared<gl_texture>();
  gl_texture& made = *picture.uploaded_;
  made.dropped = dropped_;
  glGenTextures(1, &made.id);
  glBindTexture(GL_TEXTURE_2D, made.id);
  // OpenGL makes room for the smaller levels along with the first only when the filter already
  // asks for them. Added later, they go into a second copy of the whole picture, and the first
  // is let go only when the picture is next drawn.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter(sampled));

  const pixel_buffer& pixels = picture.pixels();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.size_.width, picture.size_.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.empty() ? nullptr : pixels.pixels.data());

  if (const auto recording = std::move(picture.recording_)) {
    draw_to_texture(*recording, picture, true);
  } else if (pixels.empty()) {
    aim_at(picture);
    clear_to(0);
  }
  return made;
}

// From the picture's pixels. Where OpenGL has had them for a while and they were let go, they are
// decoded again on another thread, and until then the picture is drawn from its full size alone.
// glGenerateMipmap would draw the levels into the texture, and llvmpipe then stops every later
// frame that samples it to finish all it has queued so far; that is left for pictures that only
// OpenGL holds.
void gpu::add_mipmaps(texture& picture, bool now) {
  gl_texture& made = uploaded(picture, sampling::minified);
  if (made.has_mipmaps) return;
  glBindTexture(GL_TEXTURE_2D, made.id);
  if (!picture.pixels_.empty()) return add_levels(made, mipmap_levels(picture.pixels_));
  if (!picture.source_ || picture.broken_ || made.is_drawn_into) return generate_levels(made);

  if (!made.levels_ahead.valid()) {
    made.levels_ahead = level_makers_.run(
        [source = picture.source_, size = picture.size_]() -> std::optional<mipmaps> {
          const pixel_buffer again = source();
          if (again.size != size) return std::nullopt;
          return mipmap_levels(again);
        });
  }
  if (!now && made.levels_ahead.wait_for(0s) != std::future_status::ready) return;
  const std::optional<mipmaps> levels = made.levels_ahead.get();
  levels ? add_levels(made, *levels) : generate_levels(made);
}

void gpu::add_levels(gl_texture& made, const mipmaps& levels) {
  int level = 0;
  for (const pixel_buffer& smaller : levels) {
    glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA, smaller.size.width, smaller.size.height, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, smaller.pixels.data());
  }
  made.has_mipmaps = true;
}

void gpu::generate_levels(gl_texture& made) {
  glGenerateMipmap(GL_TEXTURE_2D);
  made.has_mipmaps = true;
}

// The pixels can be had again, and need not take up room twice.
void gpu::drop_pixels(texture& picture) {
  if (!picture.source_ || picture.keeps_pixels || picture.pixels_.empty()) return;
  picture.covered();
  picture.pixels_ = {};
}

// Before any drawing, because making a texture may itself draw. Calls whose pictures are still
// being decoded come last, the first one ready first, so that handing over the others fills the
// wait.
void gpu::upload_all(const draw_list& list, bool levels_now) {
  begin();
  const auto is_decoding = [&list](const draw_call* call) {
    const auto& masks = list.regions[call->state.region].masks;
    return (call->state.picture && call->state.picture->is_decoding()) ||
           std::ranges::any_of(masks, [](const mask_layer& mask) {
             return mask.picture && mask.picture->is_decoding();
           });
  };
  std::vector<const draw_call*> decoding;
  for (const draw_call& call : list.calls) {
    is_decoding(&call) ? decoding.push_back(&call) : upload_for(list, call, levels_now);
  }
  while (!decoding.empty()) {
    const auto ready = std::ranges::find_if_not(decoding, is_decoding);
    const auto next = ready == decoding.end() ? decoding.begin() : ready;
    upload_for(list, **next, levels_now);
    decoding.erase(next);
  }
}

void gpu::upload_for(const draw_list& list, const draw_call& call, bool levels_now) {
  if (texture* picture = call.state.picture) {
    if (call.state.sampled == sampling::minified) add_mipmaps(*picture, levels_now);
    uploaded(*picture);
    drop_pixels(*picture);
  }
  for (const mask_layer& mask : list.regions[call.state.region].masks) {
    texture& picture = mask.picture ? *mask.picture : white_;
    uploaded(picture);
    drop_pixels(picture);
  }
}

void gpu::upload(texture& picture) {
  begin();
  uploaded(picture);
  drop_pixels(picture);
}

void gpu::aim_at(texture& target) {
  gl_texture& aimed = uploaded(target);
  aimed.is_drawn_into = true;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, aimed.id, 0);
}

void gpu::draw(const draw_list& list, bool bottom_up, bool on_black) {
  glViewport(0, 0, list.size.width, list.size.height);
  if (on_black) clear_to(1);
  // Taken for the while, should a picture be drawn into on the way.
  occlusion cut = std::exchange(occlusion_, {});
  cut.cut(list);
  if (!cut.vertices().empty()) draw_calls(list, cut, bottom_up);
  occlusion_ = std::move(cut);
}

// llvmpipe sets up each call on this thread, in some 10 µs, before its threads shade any pixel; an
// opaque part that is not large costs less blended, in one call with the translucent part after it.
void gpu::draw_calls(const draw_list& list, const occlusion& cut, bool bottom_up) {
  point_at_vertices(cut.vertices().front());
  const draw_state* last = nullptr;
  bool last_tinted = false;
  for (std::size_t i = 0; i < list.calls.size(); ++i) {
    auto [first_vertex, vertex_count] = cut.ranges()[i];
    if (vertex_count == 0) continue;
    const draw_call* call = &list.calls[i];
    bool tinted = call->tinted;
    if (i + 1 < list.calls.size() && is_opaque_part(*call, list.calls[i + 1]) &&
        area_of(std::span(cut.vertices()).subspan(first_vertex, vertex_count)) <
            most_pixels_blended_for_a_call) {
      call = &list.calls[++i];
      vertex_count += cut.ranges()[i].count;
      tinted = tinted || call->tinted;
    }
    const draw_state& state = call->state;
    const bool same_region = last && last->region == state.region;
    if (!same_region) set_scissor(list.regions[state.region].box, list.size, bottom_up);
    if (!same_region || state.effect || last->effect || !state.picture != !last->picture ||
        tinted != last_tinted) {
      use_program(list, state, tinted, bottom_up);
    }
    if (!last || last->blended != state.blended) set_blending(state.blended);
    if (state.picture) bind(*state.picture, state.sampled, 0);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first_vertex),
                 static_cast<GLsizei>(vertex_count));
    last = &state;
    last_tinted = tinted;
  }
}

void gpu::use_program(const draw_list& list, const draw_state& state, bool tinted, bool bottom_up) {
  const std::vector<mask_layer>& masks = list.regions[state.region].masks;
  const program_kind kind{state.picture != nullptr, state.effect, masks.size(),
                          tinted || !state.picture};
  const gl_program& program = programs_.try_emplace(kind, kind).first->second;
  glUseProgram(program.id);

  const float down = bottom_up ? -1 : 1;
  glUniform4f(program.projection, 2.0F / list.size.width, down * 2 / list.size.height, -1, -down);
  if (state.effect) {
    glUniform4fv(program.parameters, 1, state.parameters.data());
    glUniform1f(program.time, static_cast<float>(list.time));
  }
  for (std::size_t i = 0; i < masks.size(); ++i) {
    set_matrix(program.to_masks[i], masks[i].to_mask);
    // A mask that was still being decoded when the list was made may have turned out damaged;
    // then the list shows what lies within its rectangle.
    texture* mask = masks[i].picture.get();
    bind(mask && !mask->is_broken() ? *mask : white_, sampling::plain, static_cast<int>(i) + 1);
  }
}

void gpu::bind(texture& picture, sampling sampled, int unit) {
  gl_texture& bound = uploaded(picture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, bound.id);
  if (sampled == sampling::minified && !bound.has_mipmaps) sampled = sampling::plain;
  if (std::exchange(bound.sampled, sampled) == sampled) return;

  const GLint wrap = sampled == sampling::repeated ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter(sampled));
}

}  // namespace zumbelo

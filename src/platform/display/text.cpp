/*
 * Breaks text into lines, measures them and draws each from a picture of its own. A change of
 * content or wrap width runs lay_out, which rebuilds the lines and the box; draw then only places
 * them. The pictures are made lazily in draw_line and kept with the lines, so a new layout
 * discards them all. Widths are measured in ems and multiplied by the size.
 */
#include "platform/display/text.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/display/screen.hpp"
#include "platform/render/font_store.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/render/texture.hpp"

namespace zumbelo {
namespace {

/// Nobody reads a longer line, and its picture would be huge.
constexpr std::size_t longest_line_bytes = 1000;

/// Where the character that ends at `end` begins.
std::size_t previous_character(const std::string& utf8, std::size_t end) {
  while (end > 1 && (utf8[end - 1] & 0xc0) == 0x80) --end;
  // For a three-byte character that ends at 5, the loop stops at 3 and the answer is 2, its lead
  // byte.
  return end > 0 ? end - 1 : 0;
}

/// The length of the first line: whole words where one fits, else at least one character.
std::size_t first_line_length(const typeface& face, const std::string& rest, double width_ems) {
  const auto fits = [&](std::size_t length) {
    return face.width_of(rest.substr(0, length)) <= width_ems;
  };
  std::size_t length = 0;
  std::size_t word_end = 0;
  while (length < rest.size()) {
    // Searching from length + 1 steps over the space where the last word ended, so the candidate
    // grows on every turn. Without a further space, find gives npos and the other two limits
    // decide.
    word_end = std::min({rest.find(' ', length + 1), rest.size(), length + longest_line_bytes});
    if (!fits(word_end)) break;
    length = word_end;
  }
  if (length > 0) return length;
  // Reached only when not even the first word fits. Characters come off its end until the rest
  // fits or one is left; a result of 0 for a non-empty rest would keep lay_out looping for ever.
  while (!fits(word_end) && previous_character(rest, word_end) > 0) {
    word_end = previous_character(rest, word_end);
  }
  return word_end;
}

}  // namespace

text::text(runtime& owner_platform, std::string content, const std::string& font_name, double size)
    : shape(owner_platform),
      content_(std::move(content)),
      font_(platform.fonts().find(font_name)),
      size_(size) {
  lay_out();
}

void text::set_content(std::string content) {
  if (content == content_) return;
  content_ = std::move(content);
  lay_out();
}

void text::set_wrap_width(double width) {
  wrap_width_ = width;
  lay_out();
}

void text::lay_out() {
  lines_.clear();
  box_ = {};
  // Without lines draw returns early, so it never touches a null font. The negated comparison also
  // turns away a size that is NaN.
  if (!font_ || !(size_ > 0)) return;

  // getline yields no empty line after a final newline; the added one makes "a\n" two lines and
  // empty content one.
  std::istringstream paragraphs(content_ + "\n");
  for (std::string rest; std::getline(paragraphs, rest);) {
    do {
      const std::size_t length =
          wrap_width_ ? first_line_length(*font_, rest, *wrap_width_ / size_) : rest.size();
      const std::string words = rest.substr(0, std::min(length, longest_line_bytes));
      lines_.push_back({words, font_->width_of(words) * size_});
      box_.width = std::max(box_.width, lines_.back().width);
      // Drops the spaces at the break, so that the next line starts with a word. When only spaces
      // are left, npos erases everything and ends the loop.
      rest.erase(0, rest.find_first_not_of(' ', length));
    } while (!rest.empty());
  }
  box_ = {wrap_width_.value_or(box_.width), lines_.size() * font_->line_height() * size_};
}

std::optional<bounds> text::local_bounds() const {
  return bounds::around({}, box_);
}

void text::draw(painter& with) const {
  if (lines_.empty()) return;
  const double line_height = font_->line_height() * size_;
  const double share_left = align_ == text_align::left ? 0 : align_ == text_align::center ? 0.5 : 1;
  point corner{0, -box_.height / 2};
  for (const text_line& each : lines_) {
    // The free room is shared out by alignment: in a box 100 wide, a centred line of 60 starts at
    // 40 * 0.5 - 50 = -30.
    corner.x = (box_.width - each.width) * share_left - box_.width / 2;
    const bounds box{corner.x, corner.y, corner.x + each.width, corner.y + line_height};
    if (with.can_show(box)) draw_line(with, each, box);
    corner.y += line_height;
  }
}

void text::draw_line(painter& with, const text_line& line, const bounds& box) const {
  // Never below the screen's own scale, so that a text that pops up is not made anew every frame.
  const double sharp = std::max(with.pixels_per_unit(), platform.screen().scale());
  const double wanted = fixed_em_px ? *fixed_em_px / size_ : sharp;
  const double most = largest_picture_px / (1.1 * std::max(box.width(), box.height()));
  const double scale = std::min(wanted, most);
  // The stored scale starts at 0, so the first draw makes the picture. One made at 2 pixels a unit
  // is kept until more than 2.5 are wanted, and is never remade for a smaller scale.
  if (scale > line.pixels_per_unit * 1.25) {
    const int em_px = std::max(1, static_cast<int>(std::lround(size_ * scale)));
    line.picture = std::make_shared<texture>(font_->render(line.words, em_px));
    // Whole em pixels shift the scale, so the real one is kept: size 10 at 1.26 gives 13 pixels,
    // thus 1.3.
    line.pixels_per_unit = em_px / size_;
  }
  if (!line.picture || line.picture->size_px().area() == 0) return;

  // At its true size and on whole pixels, a line is as sharp as the font itself.
  const bounds drawn =
      bounds::around(box.centre(), line.picture->size() * (1 / line.pixels_per_unit));
  with.draw_picture(*line.picture, with.snapped_to_pixels(drawn), *this);
}

}  // namespace zumbelo

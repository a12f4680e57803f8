/*
 * Turns the display tree into a flat list of what a player can see, and reports boxes that collide
 * or leave their area. collect walks the tree in drawing order and forgets what a full-screen
 * backdrop covers; layout_faults then drops what a later picture hides and checks the remaining
 * entries, alone and against those after them. Boxes come from the display objects, and drawn_part
 * narrows them by the picture file's own pixels where clear margins matter. The list must stay in
 * drawing order, which hidden relies on.
 */
#include "play/layout_check.hpp"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/device/files.hpp"
#include "platform/display/display.hpp"
#include "platform/display/display_tree.hpp"
#include "platform/display/figures.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/render/picture_file.hpp"

namespace zumbelo {
namespace {

/// Less than this is rounding, or a rim that two neighbours share.
constexpr double slack = 0.5;
constexpr double text_slack = 2;
/// A picture that touches an edge of the screen looks cut off by it.
constexpr double whole_margin = 2;
/// The height of the room signs' centres in the wall's picture, as its art paints them.
constexpr double wall_sign_y = 84;

enum class kind { button, text, hud, picture };

struct shown {
  kind is;
  // Shown in the fault lines, and compared to tell layers of one HUD piece or one glowing text
  // from two neighbours.
  std::string name;
  bounds box;
  std::string path;
  double alpha = 1;
};

bool is_button(std::string_view path) {
  constexpr std::string_view buttons[]{"/button_", "close_button.png", "gdpr_notice/cancel",
                                       "parental_gate/", "more_tarvik_games"};
  // Looked at first, because the gate's background would match parental_gate/ below.
  if (path.ends_with("parental_gate/bg.png") || path.find("_glow") != path.npos) return false;
  return std::ranges::any_of(buttons,
                             [&](std::string_view part) { return path.find(part) != path.npos; });
}

bounds drawn_part(const std::string& path);
bounds within(const bounds& box, const bounds& share);

/// The coin counter and the fuel bar are each one piece of the HUD, however many pictures.
std::string hud_piece(std::string_view path) {
  if (path.find("coin_counter_") != path.npos) return "the coin counter";
  if (path.ends_with("ui/tank_icon.png") || path.find("ui/progress_bar_") != path.npos) {
    return "the fuel bar";
  }
  return {};
}

/// A backdrop hides everything behind it from the eye and the finger alike.
bool covers(const display_object& object, double alpha, const bounds& screen) {
  // A see-through shade of 0.25 or more already counts as a backdrop, so the screen behind a
  // dimmed popup is not checked.
  if (alpha < 0.25) return false;
  if (!dynamic_cast<const rectangle*>(&object) && !dynamic_cast<const image*>(&object)) {
    return false;
  }
  const bounds box = object.content_bounds();
  return box.left <= screen.left + slack && box.top <= screen.top + slack &&
         box.right >= screen.right - slack && box.bottom >= screen.bottom - slack;
}

void collect(display_object& object, double parent_alpha, const bounds& screen,
             std::vector<shown>& found) {
  if (!object.visible || object.alpha <= 0) return;
  // Alpha multiplies on the way down: a child of 0.08 in a group of 0.5 ends at 0.04 and is
  // skipped, with its own children.
  const double alpha = parent_alpha * std::min(object.alpha, 1.0);
  if (alpha < 0.05) return;
  if (const group* holder = object.as_group()) {
    for (const auto& child : holder->children()) collect(*child, alpha, screen, found);
    return;
  }
  if (const auto* label = dynamic_cast<const text*>(&object)) {
    if (!label->content().empty()) {
      found.push_back(
          {kind::text, '"' + label->content() + '"', object.content_bounds(), {}, alpha});
    }
    return;
  }
  // `found` is shared by the whole walk, so this drops entries from every earlier branch. The
  // backdrop itself is added afterwards only when it is an image with a path.
  if (covers(object, alpha, screen)) found.clear();
  if (const auto* picture = dynamic_cast<const image*>(&object);
      picture && !picture->path().empty()) {
    const std::string& path = picture->path();
    const std::string piece = hud_piece(path);
    // A path that matched both would count as a button.
    const kind is = is_button(path) ? kind::button : piece.empty() ? kind::picture : kind::hud;
    // The HUD's pieces meet where their pictures' clear margins do.
    bounds box = object.content_bounds();
    if (is == kind::hud) box = within(box, drawn_part(path));
    found.push_back({is, piece.empty() ? path : piece, box, path, alpha});
  }
}

// Both sides must exceed the margin: boxes that share a strip 40 wide and 0.4 high only touch.
bool overlap(const bounds& one, const bounds& other, double margin = slack) {
  const bounds both = one.overlap(other);
  return both.width() > margin && both.height() > margin;
}

bool inside(const bounds& box, const bounds& area) {
  return box.left >= area.left - slack && box.top >= area.top - slack &&
         box.right <= area.right + slack && box.bottom <= area.bottom + slack;
}

/// Under a picture that is drawn later, such as the frame of a popup opened over another.
bool hidden(const std::vector<shown>& front, std::size_t index) {
  // Looks for one picture that covers the whole box by itself; two that cover it only together do
  // not count, nor does one whose clear margin lies there.
  for (std::size_t k = index + 1; k < front.size(); ++k) {
    const shown& over = front[k];
    if (over.is == kind::picture && over.alpha > 0.9 &&
        inside(front[index].box, within(over.box, drawn_part(over.path)))) {
      return true;
    }
  }
  return false;
}

std::string where(const bounds& box) {
  return fmt::format("({:.1f}, {:.1f})-({:.1f}, {:.1f})", box.left, box.top, box.right, box.bottom);
}

/// The share of a picture that is not clear, from its baked file; whole when it cannot be read.
bounds drawn_part(const std::string& path) {
  // Kept for the whole run, as a picture would otherwise be decoded again on each screen that
  // shows it. An unreadable file is remembered as whole, too.
  static std::map<std::string, bounds> known;
  if (const auto found = known.find(path); found != known.end()) return found->second;
  std::ostringstream bytes;
  bytes << std::ifstream(resources_beside_program() + "/" + path, std::ios::binary).rdbuf();
  const pixel_buffer picture = decode_picture(bytes.str());
  bounds part = whole_picture;
  if (!picture.empty()) {
    // Starts inside out, so that the first drawn pixel sets all four sides.
    int left = picture.size.width, top = picture.size.height, right = 0, bottom = 0;
    for (int y = 0; y < picture.size.height; ++y) {
      for (int x = 0; x < picture.size.width; ++x) {
        // Fainter than 32 of 255 counts as clear, so a soft rim does not widen the part.
        if (picture.at(x, y).a < 32) continue;
        left = std::min(left, x);
        // One past the pixel, as the edge lies on its far side: drawn columns 10 to 89 of 100 give
        // the shares 0.1 and 0.9.
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
      }
    }
    const double w = picture.size.width, h = picture.size.height;
    part = {left / w, top / h, right / w, bottom / h};
  }
  return known[path] = part;
}

// Maps shares onto a box: 0.1 to 0.9 of a box from 20 to 120 is 30 to 110.
bounds within(const bounds& box, const bounds& share) {
  return {box.left + share.left * box.width(), box.top + share.top * box.height(),
          box.left + share.right * box.width(), box.top + share.bottom * box.height()};
}

/// The room signs painted on the garage's wall, in shares of the wall's picture.
std::vector<bounds> wall_signs(const bounds& wall) {
  constexpr extent picture{1140, 360};
  constexpr double radius = 18;
  std::vector<bounds> signs;
  // Six signs, at 270, 390, 510, 630, 750 and 870; the first spans 252 to 288 across and 66 to 102
  // down the picture.
  for (double x = 270; x <= 870; x += 120) {
    const bounds sign = bounds::around({x, wall_sign_y}, {2 * radius, 2 * radius});
    signs.push_back(within(wall, {sign.left / picture.width, sign.top / picture.height,
                                  sign.right / picture.width, sign.bottom / picture.height}));
  }
  return signs;
}

}  // namespace

std::vector<std::string> layout_faults(driver& game, const screen_view& view) {
  const bounds screen = game.game().edges();
  const double inset = game.game().utils.get_safe_offset();
  // The inset narrows only the left and right sides.
  const bounds safe{screen.left + inset, screen.top, screen.right - inset, screen.bottom};

  std::vector<shown> front;
  collect(game.platform().display().root(), 1, screen, front);
  // Runs from the back, so an erase shifts only entries that are already judged and the indices
  // still to come stay right.
  for (std::size_t i = front.size(); i-- > 0;) {
    if (hidden(front, i)) front.erase(front.begin() + static_cast<std::ptrdiff_t>(i));
  }

  std::vector<std::string> faults;
  const auto fault = [&](std::string line) { faults.push_back(std::move(line)); };
  for (std::size_t i = 0; i < front.size(); ++i) {
    const shown& one = front[i];
    if (one.is == kind::button && !inside(one.box, safe)) {
      fault(fmt::format("{} at {} is not wholly inside the safe area {}", one.name, where(one.box),
                        where(safe)));
    }
    if (one.is == kind::text && !inside(one.box, screen)) {
      fault(fmt::format("{} at {} runs off the screen", one.name, where(one.box)));
    }
    if (one.is == kind::picture && one.path.ends_with("cars_costumization/bg.png")) {
      // All buttons are looked at, wherever they stand in the order of drawing.
      for (const shown& button : front) {
        if (button.is != kind::button) continue;
        for (const bounds& sign : wall_signs(one.box)) {
          if (overlap(button.box, sign)) {
            fault(fmt::format("{} at {} covers the wall's sign at {}", button.name,
                              where(button.box), where(sign)));
          }
        }
      }
    }
    if (one.is == kind::picture && !one.path.empty()) {
      for (const std::string& ending : view.whole) {
        if (!one.path.ends_with(ending)) continue;
        const bounds drawn = within(one.box, drawn_part(one.path));
        // With the slack of inside, the drawn part must stay 1.5 units clear of each edge.
        if (!inside(drawn, {screen.left + whole_margin, screen.top + whole_margin,
                            screen.right - whole_margin, screen.bottom - whole_margin})) {
          fault(fmt::format("{} drawn at {} is cut by the screen {}", one.name, where(drawn),
                            where(screen)));
        }
      }
    }
    for (std::size_t j = i + 1; j < front.size(); ++j) {
      const shown& other = front[j];
      const bool both_texts = one.is == kind::text && other.is == kind::text;
      // A text's box holds the room above and below its letters.
      if (!overlap(one.box, other.box, both_texts ? text_slack : slack)) continue;
      // A button may be drawn in layers, such as its face and its label.
      const point offset = one.box.centre() - other.box.centre();
      if (one.is == kind::button && other.is == kind::button && std::abs(offset.x) < 1 &&
          std::abs(offset.y) < 1) {
        continue;
      }
      // A glowing text is itself drawn again half a unit beside it.
      const bool glow = both_texts && one.name == other.name &&
                        std::abs(one.box.left - other.box.left) < 2 &&
                        std::abs(one.box.top - other.box.top) < 2;
      const bool apart = one.is == kind::button || one.is == kind::hud;
      const bool other_apart = other.is == kind::button || other.is == kind::hud;
      const bool same_piece =
          one.is == kind::hud && other.is == kind::hud && one.name == other.name;
      // At fault are text on text, button on button, button on HUD, and two different HUD pieces.
      // A text on a button, or anything on a plain picture, passes.
      if ((both_texts && !glow) || (apart && other_apart && !same_piece)) {
        fault(fmt::format("{} at {} overlaps {} at {}", one.name, where(one.box), other.name,
                          where(other.box)));
      }
    }
  }
  return faults;
}

}  // namespace zumbelo

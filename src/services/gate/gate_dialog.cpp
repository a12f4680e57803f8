/*
 * Shows an addition whose answer must be typed on a keypad before the success callback runs. The
 * keys edit input_ through type, and the continue button has judge compare it with the sum. A
 * right answer reports success after a second; a wrong one shakes the dialog, and start_over then
 * lets the user try the same sum again. The enabled_ flag is the lock between these steps: judge
 * and cancel clear it, and start_over sets it again.
 */
#include "services/gate/gate_dialog.hpp"

#include <fmt/core.h>

#include <array>

#include "core/effects/motion.hpp"
#include "platform/display/display.hpp"
#include "platform/display/sprite.hpp"
#include "platform/input/input.hpp"
#include "services/on_press.hpp"

namespace zumbelo {
namespace {

constexpr const char* font = "OpenSans-Bold.ttf";
constexpr color question_ink = rgb(59, 59, 59);
constexpr color answer_ink = rgb(161, 161, 161);
constexpr color right_ink = rgb(150, 216, 126);
constexpr color wrong_ink = rgb(255, 0, 0);

// Enough for every answer, since gate_challenge draws its sums from 15 to 99.
constexpr std::size_t most_digits = 2;
constexpr extent key_size{58, 30};
constexpr std::string_view erase_key = "back";
constexpr std::array<std::array<std::string_view, 3>, 4> keypad{{
    {"1", "2", "3"},
    {"4", "5", "6"},
    {"7", "8", "9"},
    {"", "0", erase_key},
}};

std::string art(std::string_view name) {
  return fmt::format("images/parental_gate/{}.png", name);
}

ref<sprite> add_age_gate(group& parent) {
  sheet_layout sheet{.size = {243, 978}};
  const auto add_frame = [&](int column, int row) {
    const double left = 2 + 49 * column;
    const double top = 2 + 49 * row;
    sheet.frames.push_back({left, top, left + 45, top + 45});
  };
  // Cells are 45 wide and 49 apart, five to a row: i = 7 gives column 2, row 1, from (100, 51) to
  // (145, 96). The last five frames leave this pattern, four down the first column and one beside
  // them, which makes 85.
  for (int i = 0; i < 80; ++i) add_frame(i % 5, i / 5);
  for (int row = 16; row < 20; ++row) add_frame(0, row);
  add_frame(1, 16);

  sprite_sequence all{.name = "age_gate", .time = 3119.997803ms};
  // The sequence counts frames from 1, although the vector starts at 0.
  for (int frame = 1; frame <= std::ssize(sheet.frames); ++frame) all.frames.push_back(frame);
  return parent.add<sprite>(art("age_gate"), std::move(sheet), std::vector{all});
}

}  // namespace

gate_dialog::gate_dialog(context& owner, gate_params params)
    : modal_overlay(owner),
      params_(std::move(params)),
      challenge_(gate_challenge::draw(platform.random())) {
  set_position(content_centre);
  // Wider than the screen, so that the shake bares no edge.
  add_backdrop(rgb(0, 0, 0, 0.35))->size.width += 20;
  add_layer("back")->add_image(art("bg"), {183, 265});
  const auto middle = add_layer("middle");
  add_heading(*middle);
  add_question(*middle);
  add_keypad(*middle);
  add_buttons(*add_layer("front"));
}

void gate_dialog::add_heading(group& layer) {
  const auto figure = add_item(add_age_gate(layer));
  figure->set_position({-44, -97});
  figure->play();
  layer.add_text("FOR\nPARENTS", font, 13, {32, -94.5})->fill = black;
  layer.add_text("FOR\nPARENTS", font, 13, {32, -95.5});
}

void gate_dialog::add_question(group& layer) {
  question_ =
      layer.add_text(fmt::format("{} + {} = ", challenge_.first, challenge_.second), font, 25);
  question_->anchor_x = 0;
  // A question 100 wide runs from -67 to 33, and the answer starts at 33. The shift by 17 leaves
  // room on the right for its digits, which grow from a fixed left edge.
  question_->set_position({-question_->width() / 2 - 17, -50});
  answer_ = layer.add_text("", font, 25, {question_->x + question_->width(), -50});
  answer_->anchor_x = 0;
  set_ink(question_ink, answer_ink);
}

void gate_dialog::add_keypad(group& layer) {
  for (int row = 0; row < std::ssize(keypad); ++row) {
    for (int column = 0; column < std::ssize(keypad[row]); ++column) {
      // The key 1 lands at (-58, -14) and the erase key at (58, 76). The empty label leaves a gap
      // beside 0.
      const point at{(column - 1) * key_size.width, (row - 1) * key_size.height + 16};
      if (!keypad[row][column].empty()) add_key(layer, keypad[row][column], at);
    }
  }
}

void gate_dialog::add_key(group& layer, std::string_view label, point at) {
  group& key = *add_group(fmt::format("button_{}", label), layer);
  key.set_position(at);
  const auto inactive =
      key.add_image(art(label == erase_key ? "button_back" : "button_inactive"), key_size);
  const auto active = key.add_image(art("button_active"), key_size);
  active->visible = false;
  key.add_image(art(label), key_size);

  key.on_touch([this, &key, label, inactive, active](const touch_event& event) {
    input& touches = platform.input();
    if (enabled_ && event.phase == touch_phase::began) touches.set_focus(key, event.id);
    if (!touches.has_focus(key, event.id)) return true;

    const bool slid_off =
        event.phase == touch_phase::moved && !key.content_bounds().contains(event.position);
    // Without the focus, the later release no longer gets as far as type, so sliding off a key
    // takes the press back.
    if (slid_off) touches.release_focus(key);
    active->visible = !slid_off && !event.is_release();
    inactive->visible = !active->visible;
    // enabled_ is asked again here, because a key may still be held when judge or cancel clears
    // it.
    if (enabled_ && event.is_release()) type(label);
    return true;
  });
}

void gate_dialog::add_buttons(group& layer) {
  on_press(*layer.add_image(art("cancel"), {85, 30}, {-42.5, 110}), enabled_, [this] { cancel(); });
  on_press(*layer.add_image(art("continue"), {85, 30}, {42.5, 110}), enabled_, [this] { judge(); });
  on_press(*layer.add_image(art("cancel_big"), {41, 41}, {83, -115}), enabled_,
           [this] { cancel(); });
}

void gate_dialog::type(std::string_view label) {
  if (label == erase_key) {
    if (!input_.empty()) input_.pop_back();
  } else if (input_.size() < most_digits) {
    input_ += label;
  }
  answer_->set_content(input_);
}

void gate_dialog::judge() {
  enabled_ = false;
  // Compared as text, so an empty answer counts as a wrong one.
  if (input_ == std::to_string(challenge_.sum())) {
    accept();
  } else {
    reject();
  }
}

void gate_dialog::accept() {
  set_ink(right_ink, right_ink);
  timer = after(1s, [this] {
    // The callback is a member of this dialog, so it runs before destroy.
    if (params_.success_callback) params_.success_callback();
    destroy();
  });
}

void gate_dialog::reject() {
  set_ink(wrong_ink, wrong_ink);
  // With x at 160 the dialog goes to 155, 165, 155, 163, 157 and back to 160 in 380 ms. The last
  // value has to be x, or each wrong answer would leave the dialog a little further off.
  bouncexy(*this, {.times = {40ms, 80ms, 80ms, 70ms, 70ms, 40ms},
                   .offsets_x = {x - 5, x + 5, x - 5, x + 3, x - 3, x},
                   .offsets_y = std::vector(6, y),
                   .fixed = true,
                   .callback = [this] { start_over(); }});
}

void gate_dialog::start_over() {
  enabled_ = true;
  set_ink(question_ink, answer_ink);
  input_.clear();
  answer_->set_content(input_);
}

void gate_dialog::cancel() {
  enabled_ = false;
  if (params_.fail_callback) params_.fail_callback();
  destroy();
}

void gate_dialog::set_ink(color question, color answer) {
  question_->fill = question;
  answer_->fill = answer;
}

}  // namespace zumbelo

/*
 * Samples heap and texture memory into two gauges that keep the latest and the highest value. The
 * log line and the on-screen bar both call measure() themselves, so either works without the
 * other. A high is the highest sample, so a peak between two measurements goes unnoticed.
 */
#include "core/debug/memory_monitor.hpp"

#include <fmt/core.h>
#include <malloc.h>

#include "platform/device/log.hpp"
#include "platform/display/display.hpp"
#include "platform/render/texture_store.hpp"

namespace zumbelo {
namespace {

constexpr double bar_height = 26;

ref<text> add_figure(group& bar, point at, double anchor_x = 0) {
  auto figure = bar.add_text("", system_font_bold, 8, at);
  figure->anchor_x = anchor_x;
  figure->fill = {0, 1, 0};
  return figure;
}

/// Counts against real time, because the game clock always runs at its full rate.
void add_frame_rate_meter(group& bar, point at) {
  using clock = std::chrono::steady_clock;
  text& meter = *add_figure(bar, at, 1);
  meter.each_frame([&meter, since = clock::now(), frames = 0]() mutable {
    ++frames;
    const std::chrono::duration<double> passed = clock::now() - since;
    // Waits for at least half a second of frames, then divides by the time really passed: 31
    // frames in 0.52 s show as 60 FPS. Counting starts afresh after each update.
    if (passed < 500ms) return;
    meter.set_content(fmt::format("{:.0f} FPS", std::exchange(frames, 0) / passed.count()));
    since = clock::now();
  });
}

}  // namespace

std::string memory_monitor::memUsage(std::string_view prefix) {
  measure();
  std::string line = fmt::format("{}| MEM: {:.8f} - high: {:.8f} | TEX: {:.6f} - high: {:.6f} |",
                                 prefix, memory_.now, memory_.high, textures_.now, textures_.high);
  log_line(line);
  return line;
}

void memory_monitor::monitorMem(bool stop) {
  // The handle in logging_ stands for the running task; an empty one takes its place to stop it.
  logging_ = stop ? handle{} : tasks_.each_frame([this] { memUsage(); });
}

void memory_monitor::displayMemUsage(bool hide) {
  // An earlier bar goes first, so showing twice rebuilds the bar and does not stack a second one
  // on it.
  if (const auto shown = std::exchange(bar_, nullptr)) shown->destroy();
  if (hide) return;

  const bounds& edges = tasks_.platform.screen().edges();
  bar_ = tasks_.platform.stage().add_group({edges.left, edges.top});
  bar_->add_rectangle({edges.width(), bar_height}, {0, 0, 0, 0.5})->set_anchor(0, 0);
  // Anchored at its right end, so the text stays 6 from the edge as its width changes.
  add_frame_rate_meter(*bar_, {edges.width() - 6, bar_height / 2});

  const auto add_row = [this](const char* title, const gauge& shown, double y) {
    // The two texts are made once, when the captures are initialised, and then just updated each
    // frame. The gauge is captured by reference to a member, so the bar must not outlive the
    // monitor; the destructor hides it for that reason.
    bar_->each_frame(
        [title, &shown, now = add_figure(*bar_, {6, y}), high = add_figure(*bar_, {80, y})] {
          now->set_content(fmt::format("{}: {:.3f}", title, shown.now));
          high->set_content(fmt::format("high: {:.3f}", shown.high));
        });
  };
  bar_->each_frame([this] {
    measure();
    bar_->to_front();
  });
  add_row("MEM", memory_, 7);
  add_row("TEX", textures_, 19);
}

void memory_monitor::measure() {
  const auto read = [](gauge& into, std::size_t bytes) {
    // Converts bytes, so 3145728 becomes 3.0.
    into.now = static_cast<double>(bytes) / (1024 * 1024);
    into.high = std::max(into.high, into.now);
  };
  const auto heap = mallinfo2();
  // Blocks that malloc maps directly are counted in hblkhd and not in uordblks, so large
  // allocations would be missing without the second term.
  read(memory_, heap.uordblks + heap.hblkhd);
  read(textures_, tasks_.platform.textures().memory_bytes());
}

}  // namespace zumbelo

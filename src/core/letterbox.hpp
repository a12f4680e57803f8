#pragma once

namespace zumbelo {

struct context;

/// Draws the screen's edges in to the design area, and covers what lies beyond it with black bars
/// above every scene.
void add_letterbox(context& game);

}  // namespace zumbelo

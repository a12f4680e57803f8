#pragma once

namespace zumbelo {

struct context;

/// Tells the scene manager how to make each of the game's scenes.
void define_scenes(context& game);

}  // namespace zumbelo

#pragma once

namespace zumbelo {

struct game_context;

/// Tells the scene manager how to make each of the game's scenes.
void define_scenes(game_context& game);

}  // namespace zumbelo

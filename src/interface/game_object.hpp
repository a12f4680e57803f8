#pragma once

#include "core/base_object.hpp"
#include "interface/game_context.hpp"

namespace zumbelo {

/// A base object whose `game` is the whole context.
class game_object : public base_object {
 public:
  explicit game_object(game_context& owner) : base_object(owner), game(owner) {}

  game_context& game;
};

}  // namespace zumbelo

#pragma once

#include "core/base_object.hpp"
#include "interface/game_context.hpp"

namespace zumbelo {

/// A base object of the game itself, which sees the whole context as `app`: the core's part, the
/// publisher's services and the ads. The core's `game` is the same context seen from below, so it
/// is closed here, and one name always means one type.
class game_object : public base_object {
 public:
  explicit game_object(game_context& owner) : base_object(owner), app(owner) {}

  game_context& app;

 private:
  using base_object::game;
};

}  // namespace zumbelo

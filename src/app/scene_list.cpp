#include "app/scene_list.hpp"

#include "core/game_scene.hpp"
#include "interface/game_context.hpp"

namespace zumbelo {
namespace {

template <class Scene>
void define(game_context& game, std::string_view name) {
  game.platform.scenes().define(name, [&game] { return std::make_shared<Scene>(game); });
}

}  // namespace

void define_scenes([[maybe_unused]] game_context& game) {}

}  // namespace zumbelo

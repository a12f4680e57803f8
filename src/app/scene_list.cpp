#include "app/scene_list.hpp"

#include "core/game_scene.hpp"

namespace zumbelo {
namespace {

template <class Scene>
void define(context& game, std::string_view name) {
  game.platform.scenes().define(name, [&game] { return std::make_shared<Scene>(game); });
}

}  // namespace

void define_scenes([[maybe_unused]] context& game) {}

}  // namespace zumbelo

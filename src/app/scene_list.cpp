#include "app/scene_list.hpp"

#include "core/game_scene.hpp"
#include "garage/workshop_scene.hpp"
#include "interface/game_context.hpp"
#include "interface/map/map_scene.hpp"
#include "interface/menu/menu_scene.hpp"
#include "race/levels/generator_scene.hpp"
#include "race/race_scene.hpp"
#include "race/restart_scene.hpp"

namespace zumbelo {
namespace {

template <class Scene>
void define(game_context& game, std::string_view name) {
  game.platform.scenes().define(name, [&game] { return std::make_shared<Scene>(game); });
}

}  // namespace

void define_scenes(game_context& game) {
  define<menu_scene>(game, scene_names::menu);
  define<map_scene>(game, scene_names::game_map);
  define<factory_scene>(game, scene_names::game_factory);
  define<garage_scene>(game, scene_names::game_customization);
  define<race_scene>(game, scene_names::game_racing);
  define<restart_scene>(game, scene_names::game_restart);
  define<generator_scene>(game, scene_names::level_generator);
}

}  // namespace zumbelo

/*
 * Registers a maker for each scene under the name that scene_name gives its id. No scene is built
 * here: a maker creates a new one whenever it is called.
 */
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

// The maker keeps a reference to the game, which must therefore outlive every call to it.
template <class Scene>
void define(game_context& game, scene_id id) {
  game.platform.scenes().define(scene_name(id), [&game] { return std::make_shared<Scene>(game); });
}

}  // namespace

void define_scenes(game_context& game) {
  define<menu_scene>(game, scene_id::menu);
  define<map_scene>(game, scene_id::game_map);
  define<factory_scene>(game, scene_id::game_factory);
  define<garage_scene>(game, scene_id::game_customization);
  define<race_scene>(game, scene_id::game_racing);
  define<restart_scene>(game, scene_id::game_restart);
  define<generator_scene>(game, scene_id::level_generator);
}

}  // namespace zumbelo

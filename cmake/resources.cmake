# Bakes assets/ into the resource directory. The bakers keep a cache that all presets share.
set(assets ${PROJECT_SOURCE_DIR}/assets)
set(resources ${PROJECT_BINARY_DIR}/resources)
set(bake_cache ${PROJECT_SOURCE_DIR}/build/bake-cache)
# Debian's Python packages belong to this interpreter, which need not be the first on the path.
set(ZUMBELO_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with numpy and Pillow")

foreach(kind pictures sounds)
  file(GLOB bakers CONFIGURE_DEPENDS ${assets}/*.py)
  file(GLOB_RECURSE recipes CONFIGURE_DEPENDS ${assets}/${kind}/*.py)
  set(stamp ${PROJECT_BINARY_DIR}/${kind}.baked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${ZUMBELO_PYTHON} -B ${assets}/bake_${kind}.py --out ${resources} --cache ${bake_cache}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${bakers} ${recipes}
    COMMENT "Baking ${kind}")
  list(APPEND baked ${stamp})
endforeach()

foreach(folder levels cross_v3)
  file(GLOB shipped CONFIGURE_DEPENDS ${assets}/${folder}/*)
  set(stamp ${PROJECT_BINARY_DIR}/${folder}.copied)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${assets}/${folder} ${resources}/${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${shipped}
    COMMENT "Copying ${folder}")
  list(APPEND baked ${stamp})
endforeach()

add_custom_target(resources ALL DEPENDS ${baked})

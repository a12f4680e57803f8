find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image libpng libjpeg SDL2_ttf)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(sound REQUIRED IMPORTED_TARGET openal sndfile alsa)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)

# Compiles a target's sources a few to a file, so that the headers they share are parsed once a
# batch rather than once a source; a batch holds SIZE sources. GCC's warning about fields whose
# types are local to a file is meant for headers, and in a batch every source reads as one.
function(zumbelo_unity target size)
  if(NOT ZUMBELO_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# Makes the library zumbelo_NAME from every source under FOLDER but a program's main.cpp.
function(zumbelo_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(zumbelo_${name} STATIC ${sources})
  zumbelo_unity(zumbelo_${name} 8)
  target_link_libraries(zumbelo_${name} PUBLIC ${ARGN})
endfunction()

# Makes a program from FOLDER/main.cpp.
function(zumbelo_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} resources)
endfunction()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# An interface target for some pkg-config packages. Only include folders and libraries are taken over: with the
# packages' own definitions, the floors could not share one precompiled header.
function(crumple_packages target)
    pkg_check_modules(${target} REQUIRED QUIET ${ARGN})
    add_library(${target} INTERFACE)
    target_include_directories(${target} SYSTEM INTERFACE ${${target}_INCLUDE_DIRS})
    target_link_libraries(${target} INTERFACE ${${target}_LINK_LIBRARIES})
endfunction()

# What every floor may use.
add_library(crumple_vocabulary INTERFACE)
target_include_directories(crumple_vocabulary INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(crumple_vocabulary INTERFACE
    GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL CRUMPLE_VERSION="${PROJECT_VERSION}")
target_link_libraries(crumple_vocabulary INTERFACE fmt::fmt Threads::Threads)

crumple_packages(engine_libraries
    bullet egl fontconfig freetype2 glesv2 harfbuzz openal sdl2 sndfile spdlog stb tbb)
target_include_directories(engine_libraries SYSTEM INTERFACE /usr/include/recastnavigation)
target_link_libraries(engine_libraries INTERFACE DetourCrowd Detour Recast meshoptimizer)

crumple_packages(platform_libraries libcurl libenet libzip openssl sqlite3 theoradec ogg)
crumple_packages(game_libraries pugixml)
crumple_packages(test_libraries cpp-httplib openssl theoraenc ogg zlib)

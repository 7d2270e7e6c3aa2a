# The engine's and the game's sources, for the desktop and the web build alike: every source file
# of a folder belongs to its library, so a new class needs no edit here.
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp ${CMAKE_SOURCE_DIR}/src/platform/*.c)
set(WHITTLE_GAME_FOLDERS flow turning cutting grating carving table)
set(GAME_SOURCES "")
foreach(folder ${WHITTLE_GAME_FOLDERS})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND GAME_SOURCES ${folder_sources})
endforeach()

# stb's implementation file defines what every other includer of its header only declares, so it
# stays out of unity batches (the sanitizer and web presets build in batches).
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/render/StbImplementation.cpp
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# The unit tests under node: the same GoogleTest suite, built from Debian's googletest sources,
# reading the work tree through node's file system.
enable_testing()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
target_compile_options(gtest PRIVATE ${web_flags})
target_compile_options(gmock PRIVATE ${web_flags})
target_compile_options(gtest_main PRIVATE ${web_flags})

file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
# These start the desktop binary or the tools as processes, draw through EGL, run the fuzz targets'
# corpus (built for the desktop) or need death tests (a forked process); a page has none of these.
list(FILTER TEST_SOURCES EXCLUDE REGEX
    "tests/app/|tests/fuzz/|core/RefFailureTest|render/ShadowTest|window/GameWindowTest|render/GLRenderBackendTest|render/ScreenCoverTest|paint/PaintRenderTest|slice/SliceScreenshotTest|slice/SliceMeshToolTest|turning/LathePassToolTest")
add_executable(whittle_tests ${TEST_SOURCES})
target_include_directories(whittle_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# Tests may reach into a package's internal headers, and physics' include Bullet.
target_include_directories(whittle_tests SYSTEM PRIVATE "${web_prefix}/include/bullet")
target_link_libraries(whittle_tests PRIVATE whittle_game whittle_platform gtest gmock gtest_main)
target_compile_definitions(whittle_tests PRIVATE WHITTLE_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
# Synchronous instantiation: this emscripten would fetch() the file, which node takes for a URL.
target_link_options(whittle_tests PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
# The window's scene-switch cover links WebGL 2 calls (a blit); no test under node makes them.
target_link_options(whittle_tests PRIVATE -sMAX_WEBGL_VERSION=2)
add_test(NAME whittle_tests COMMAND node "$<TARGET_FILE:whittle_tests>")

# Level 1 under node, step by step, to hold against BM_LevelOneStep without a browser.
add_executable(whittle_level_steps EXCLUDE_FROM_ALL bench/web/LevelStepsMain.cpp app/InputScript.cpp)
target_include_directories(whittle_level_steps PRIVATE ${CMAKE_SOURCE_DIR}/app ${CMAKE_SOURCE_DIR}/bench)
target_link_libraries(whittle_level_steps PRIVATE whittle_game whittle_platform)
target_compile_definitions(whittle_level_steps PRIVATE WHITTLE_BENCH_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
target_link_options(whittle_level_steps PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)

# The phone build: WebAssembly with WebGL2, built by Debian's emscripten against SDL2 and Bullet
# that tools/setup_web.sh built from Debian's sources into a cache folder outside the work tree.
option(WHITTLE_WEB_THREADS "Build with -pthread and a worker pool (needs a cross-origin isolated page)" OFF)
set(WHITTLE_WEB_CACHE "$ENV{HOME}/.cache/whittle-web" CACHE PATH "Where tools/setup_web.sh built the web libraries")
if(DEFINED ENV{WHITTLE_WEB_CACHE})
    set(WHITTLE_WEB_CACHE "$ENV{WHITTLE_WEB_CACHE}")
endif()
set(web_prefix "${WHITTLE_WEB_CACHE}/prefix")
if(WHITTLE_WEB_THREADS)
    set(web_prefix "${web_prefix}/threads")
endif()
if(NOT EXISTS "${web_prefix}/lib/libSDL2.a" OR NOT EXISTS "${web_prefix}/lib/libBulletDynamics.a")
    message(FATAL_ERROR "The web libraries are not in ${web_prefix}; run tools/setup_web.sh first")
endif()

# The header-only libraries come from the machine's Debian packages, without the rest of /usr/include.
set(host_headers "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${host_headers}")
foreach(dir glm nlohmann stb)
    file(CREATE_LINK "/usr/include/${dir}" "${host_headers}/${dir}" SYMBOLIC)
endforeach()

# SIMD as the desktop has SSE: the lathe kernels and the mesh code vectorise (Chrome 91+, Safari 16.4+).
set(web_flags -fwasm-exceptions -msimd128)
if(WHITTLE_WEB_THREADS)
    list(APPEND web_flags -pthread)
endif()

include(cmake/Sources.cmake)
# The headless screenshot context is EGL; the page draws into its canvas instead.
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "render/OffscreenContext\\.cpp$")

add_library(whittle_platform OBJECT ${PLATFORM_SOURCES})
target_include_directories(whittle_platform PUBLIC src ${CMAKE_BINARY_DIR}/generated)
target_include_directories(whittle_platform SYSTEM PUBLIC "${host_headers}" "${host_headers}/stb")
target_include_directories(whittle_platform SYSTEM PRIVATE "${web_prefix}/include/bullet" "${web_prefix}/include/SDL2")
target_compile_definitions(whittle_platform PUBLIC
    GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL WHITTLE_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
target_compile_options(whittle_platform PUBLIC ${web_flags} -Wall -Wextra -Wno-unused-parameter
    -Wno-deprecated-experimental-coroutine)
target_link_options(whittle_platform PUBLIC ${web_flags} -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576)
target_link_libraries(whittle_platform PRIVATE
    "${web_prefix}/lib/libSDL2.a"
    "${web_prefix}/lib/libBulletDynamics.a" "${web_prefix}/lib/libBulletCollision.a" "${web_prefix}/lib/libLinearMath.a")
if(WHITTLE_WEB_THREADS)
    # Workers are capped to this pool: a page cannot start a thread while the main loop runs.
    target_link_options(whittle_platform PUBLIC -sPTHREAD_POOL_SIZE=4)
    target_compile_definitions(whittle_platform PUBLIC WHITTLE_WEB_POOL=4)
endif()

add_library(whittle_game OBJECT ${GAME_SOURCES})
target_link_libraries(whittle_game PUBLIC whittle_platform)
set_source_files_properties(src/turning/MeshDeformer.cpp PROPERTIES COMPILE_OPTIONS "-fno-math-errno;-fno-trapping-math")

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS web/*.cpp)
add_executable(whittle ${WEB_SOURCES} app/CommandLine.cpp app/InputScript.cpp app/WorkshopPiece.cpp)
target_include_directories(whittle PRIVATE app)
target_link_libraries(whittle PRIVATE whittle_game whittle_platform)
set(WHITTLE_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}" CACHE PATH "The folder of the page; the threaded build joins the single-thread one there")
if(WHITTLE_WEB_THREADS)
    # No page of its own: the single-thread build's page loads it when the page is cross-origin isolated.
    set_target_properties(whittle PROPERTIES OUTPUT_NAME whittle-threads SUFFIX ".js")
else()
    set_target_properties(whittle PROPERTIES SUFFIX ".html")
endif()
set_target_properties(whittle PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${WHITTLE_WEB_PAGE_DIR}")
target_link_options(whittle PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web,worker -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=[FS,ccall] -sEXPORTED_FUNCTIONS=[_main,_whittle_game_time,_whittle_frame_count,_whittle_timed_steps,_whittle_timed_step,_whittle_button_rect,_whittle_level_part,_whittle_pointer_cancel,_whittle_watched_steps,_whittle_watched_step]
    -lidbfs.js
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    # The interface's faces, at the path the desktop reads them from.
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/storage.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/feedback.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/sound.js")
set_property(TARGET whittle APPEND PROPERTY LINK_DEPENDS
    "${CMAKE_SOURCE_DIR}/web/shell.html" "${CMAKE_SOURCE_DIR}/web/storage.js" "${CMAKE_SOURCE_DIR}/web/feedback.js"
    "${CMAKE_SOURCE_DIR}/web/sound.js" "${CMAKE_SOURCE_DIR}/web/sw.js" "${CMAKE_SOURCE_DIR}/web/whittle.webmanifest" "${CMAKE_SOURCE_DIR}/tools/pack_web.py")
# The preloaded assets are packed at the link: a changed scene or texture links the page again.
file(GLOB_RECURSE WEB_ASSETS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set_property(TARGET whittle APPEND PROPERTY LINK_DEPENDS ${WEB_ASSETS})
# The installable page: its manifest and icons beside it, then the offline worker and the
# compressed copies. Debian's python first, which has brotli with python3-brotli.
find_program(WHITTLE_PACK_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(WHITTLE_PACK_PYTHON python3 REQUIRED)
file(GLOB WEB_ICONS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/icons/*.png")
add_custom_command(TARGET whittle POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${CMAKE_SOURCE_DIR}/web/whittle.webmanifest" ${WEB_ICONS}
            "${WHITTLE_WEB_PAGE_DIR}"
    COMMAND "${WHITTLE_PACK_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/pack_web.py" "${WHITTLE_WEB_PAGE_DIR}"
    VERBATIM)

if(WHITTLE_BUILD_TESTS)
    include(cmake/WebTests.cmake)
endif()

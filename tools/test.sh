#!/usr/bin/env bash
# Sets up, builds and runs every test (release preset), then the unit tests under the address
# and undefined-behaviour sanitizers, the threaded ones under the thread sanitizer, and the web
# build's tests.
# Any failing stage stops the run with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."

# Tests that play whole levels through the `whittle` binary: minutes each under the sanitizers.
# The soak (tools/soak.sh) plays the game binary under lsan instead.
WHOLE_LEVEL_RUNS='^(AutoplayedLevel|LevelScreenshot|WhittleBinary)\.'

build_preset() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

release_tests() {
    build_preset release
    ctest --preset release
}

address_sanitizer_tests() {
    build_preset asan
    ctest --preset asan -j "$(nproc)" -E "$WHOLE_LEVEL_RUNS"
}

# The tsan preset builds only the suites whose code runs on worker threads: the job system, the
# lathe's kernels and physics (tests/CMakeLists.txt).
thread_sanitizer_tests() {
    build_preset tsan
    ctest --preset tsan -j "$(nproc)"
}

# The single-thread web build: its unit tests under node and the game played in Chromium.
web_tests() {
    bash tools/test_web.sh --single-thread
}

# Runs one stage and says how long it took, so CI time can be read stage by stage.
stage() {
    local start=$SECONDS
    "$@"
    echo "test.sh: $1 took $((SECONDS - start)) s"
}

bash tools/setup.sh
bash tools/check_internal.sh
bash tools/check_format.sh
stage release_tests
stage address_sanitizer_tests
stage thread_sanitizer_tests
stage web_tests

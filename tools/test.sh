#!/usr/bin/env bash
# Sets up, builds and runs every test (release preset), then the unit tests under the address
# and undefined-behaviour sanitizers and the threaded ones under the thread sanitizer.
# Any failing stage stops the run with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tests that run worker threads: the job system, the lathe's kernels and physics.
THREADED_TESTS='^(JobSystemTest|NativeArrayTest|BrushKernelsTest|NeighbourTableTest|LatheDeformer|MeshColliderTest|PhysicsScene|PhysicsTest|PointerTest|InterfacePointerTest|RaycastTest|RigidbodyTest|TriggerPassTest)\.'

# Tests that play whole levels through the `whittle` binary: minutes each under the sanitizers.
# The soak (tools/soak.sh) plays the game binary under asan instead.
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

thread_sanitizer_tests() {
    build_preset tsan
    ctest --preset tsan -j "$(nproc)" -R "$THREADED_TESTS"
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
# The web build and its tests; from nothing they add setup time (see tools/test_web.sh).
# bash tools/test_web.sh

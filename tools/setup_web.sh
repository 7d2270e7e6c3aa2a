#!/usr/bin/env bash
# Installs and builds what the web build needs: emscripten and Chromium from Debian, SDL2 and
# Bullet built for WebAssembly from Debian's source packages, puppeteer-core for the smoke test.
# Once per machine into a cache folder outside the work tree; quiet when everything is there.
# With --single-thread only the single-thread libraries are built (CI's web tests need no more).
set -euo pipefail
cd "$(dirname "$0")/.."

cache="${WHITTLE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/whittle-web}"
prefix="$cache/prefix"
variants=(single threads)
case "${1:-}" in
    "") ;;
    --single-thread) variants=(single) ;;
    *) echo "setup_web: unknown option '$1' (only --single-thread)" >&2; exit 2 ;;
esac

packages=(emscripten node-acorn chromium binaryen dpkg-dev xz-utils cmake ninja-build python3 python3-brotli
          googletest libglm-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

install_packages() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "setup_web: installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# A private apt state: the machine's own Debian entries as deb-src, its configuration untouched.
fetch_sources() {
    local apt="$cache/apt"
    mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial" "$cache/src"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && grep -q '/debian' "$f" || continue
        sed 's/^Types:.*deb\b.*/Types: deb-src/' "$f" > "$apt/sources/$(basename "$f")"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' "$f" > "$apt/sources/$(basename "$f" .list)-src.list"
    done
    local opts=(-o "Dir::Etc::SourceParts=$apt/sources" -o "Dir::Etc::SourceList=/dev/null" -o "APT::Sandbox::User=root"
                -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
    apt-get "${opts[@]}" update -qq
    (cd "$cache/src" && apt-get "${opts[@]}" source -qq --download-only bullet libsdl2 >/dev/null)
}

unpack() {  # unpack NAME: the source folder of Debian's package NAME
    local dsc
    dsc=$(ls "$cache/src"/"$1"_*.dsc | head -1)
    local dir="$cache/src/$1"
    if [ ! -d "$dir" ]; then dpkg-source --no-check -x "$dsc" "$dir" >/dev/null; fi
    echo "$dir"
}

# build_sdl2 PREFIX FLAGS and build_bullet PREFIX FLAGS: static libraries for one variant.
build_sdl2() {
    local src; src=$(unpack libsdl2)
    local threads=OFF; [ -n "$2" ] && threads=ON
    emcmake cmake -S "$src" -B "$cache/build/sdl2$3" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_THREADS=$threads -DSDL_PTHREADS=$threads -DCMAKE_C_FLAGS="$2"
    cmake --build "$cache/build/sdl2$3" -j "${WHITTLE_JOBS:-6}"
    cmake --install "$cache/build/sdl2$3"
}

build_bullet() {
    local src; src=$(unpack bullet)
    emcmake cmake -S "$src" -B "$cache/build/bullet$3" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$1" -DBUILD_SHARED_LIBS=OFF -DBUILD_CPU_DEMOS=OFF \
        -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
        -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON -DUSE_DOUBLE_PRECISION=OFF \
        -DCMAKE_C_FLAGS="$2" -DCMAKE_CXX_FLAGS="$2"
    cmake --build "$cache/build/bullet$3" -j "${WHITTLE_JOBS:-6}"
    cmake --install "$cache/build/bullet$3"
}

install_puppeteer() {
    [ -f web/test/node_modules/puppeteer-core/package.json ] && return 0
    echo "setup_web: installing puppeteer-core"
    (cd web/test && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --silent --no-audit --no-fund >/dev/null)
}

# Threaded objects cannot join a single-thread module, so each variant has its own prefix.
variant_prefix() { if [ "$1" = threads ]; then echo "$prefix/threads"; else echo "$prefix"; fi; }
built() { [ -f "$(variant_prefix "$1")/.whittle-web-1" ]; }

build_libraries() {
    fetch_sources
    for variant in "${missing_variants[@]}"; do
        local flags="" suffix=""
        [ "$variant" = threads ] && flags="-pthread" suffix="-threads"
        build_sdl2 "$(variant_prefix "$variant")" "$flags" "$suffix"
        build_bullet "$(variant_prefix "$variant")" "$flags" "$suffix"
        touch "$(variant_prefix "$variant")/.whittle-web-1"
    done
}

install_packages
missing_variants=()
for variant in "${variants[@]}"; do built "$variant" || missing_variants+=("$variant"); done
if [ ${#missing_variants[@]} -gt 0 ]; then
    echo "setup_web: building SDL2 and Bullet (${missing_variants[*]}) for WebAssembly into $cache (once per machine)"
    export NODE_PATH=/usr/share/nodejs
    mkdir -p "$cache"
    log="$cache/setup.log"
    # Not inside a condition, where bash would ignore set -e in the subshell.
    set +e
    (set -ex; build_libraries) > "$log" 2>&1
    status=$?
    set -e
    if [ $status -ne 0 ]; then
        tail -n 40 "$log" >&2
        echo "setup_web: the library build failed; the whole log is $log" >&2
        exit 1
    fi
fi
install_puppeteer

#!/usr/bin/env bash
# Fails when a header under an internal/ folder is included from outside its package, or by a
# public header of its own package (which would hand it on to the game). Tests, benchmarks and
# fuzz targets may reach into a package; the game, the apps (app/, web/), the tools and the examples
# may not. It also fails when game code includes SDL, GL, EGL or Bullet, which only the engine links.
set -uo pipefail
cd "$(dirname "$0")/.."

status=0
while IFS=: read -r file line text; do
    package=$(sed -E 's#.*"platform/([^/]+)/internal/.*#\1#' <<<"$text")
    case "$file" in
        src/platform/"$package"/internal/*) continue ;;
        src/platform/"$package"/*.cpp) continue ;;
        src/platform/"$package"/*) why="a public header of platform/$package includes its internal header" ;;
        *) why="only platform/$package may include its internal headers" ;;
    esac
    echo "$file:$line: $why: $text" >&2
    status=1
done < <(grep -rnE --include='*.h' --include='*.cpp' --include='*.c' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"platform/[^/]+/internal/' src app web tools examples 2>/dev/null)

# The window, GL and physics libraries are linked to the engine alone: outside src/platform (and in
# the engine's public headers, which would hand them on) nothing includes them. Tests and
# benchmarks may measure them directly.
while IFS=: read -r file line text; do
    case "$file" in
        src/platform/*/internal/*) continue ;;
        src/platform/*.cpp) continue ;;
        src/platform/*) why="a public engine header includes a library only the engine links" ;;
        *) why="only src/platform may include SDL, GL, EGL or Bullet" ;;
    esac
    echo "$file:$line: $why: $text" >&2
    status=1
done < <(grep -rnE --include='*.h' --include='*.cpp' --include='*.c' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2?/|SDL[_.]|GL/|GLES[0-9]*/|EGL/|KHR/|bullet/|Bullet|LinearMath/|bt[A-Z])' \
    src app web tools examples 2>/dev/null)

exit $status

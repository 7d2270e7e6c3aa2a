#!/usr/bin/env bash
# Fails when a header under an internal/ folder is included from outside its package, or by a
# public header of its own package (which would hand it on to the game). Tests, benchmarks and
# fuzz targets may reach into a package; the game, the apps (app/, web/), the tools and the examples
# may not.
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

exit $status

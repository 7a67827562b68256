#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with these arguments.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/install-packages.sh" play
(
    cd "$root"
    [[ -f build/build.ninja ]] || cmake --preset release --log-level=WARNING
    cmake --build --preset release --target tideline
) >&2
exec "$root/build/bin/tideline" "$@"

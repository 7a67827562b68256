#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with these arguments.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/install-packages.sh" play
(
    cd "$root"
    [[ -f build/build.ninja ]] || cmake --preset release --log-level=WARNING
    # Ninja's own lines say nothing to a player when there is nothing to build.
    cmake --build --preset release --target tideline |
        sed -u -e '/^\[[0-9]*\/[0-9]*\] Re-checking globbed directories\.\.\.$/d' -e '/^ninja: no work to do\.$/d'
) >&2
exec "$root/build/bin/tideline" "$@"

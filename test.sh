#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: ./test.sh -R Boat
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install-packages.sh test
cmake --preset release --log-level=WARNING
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" --no-tests=error "$@"

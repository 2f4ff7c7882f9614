#!/usr/bin/env bash
# Configures and builds the program (and its tests) in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
# Paths inside the checkout are hashed relative to it and the build folder's
# own path is left out, so a second checkout (another folder, the same
# sources) reuses the cached objects.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR=1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j "$(nproc)" "$@"

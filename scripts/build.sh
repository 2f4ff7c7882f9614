#!/usr/bin/env bash
# Configures and builds the program (and its tests) in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
# The compiler cache can only reuse objects built with precompiled headers when
# it is told to accept them (otherwise every compile counts as uncacheable).
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
# Paths inside the checkout are hashed relative to it, so a second checkout
# (another folder, the same sources) reuses the cached objects.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j "$(nproc)" "$@"

#!/usr/bin/env bash
# Builds the program and runs every test (offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/check-layers.sh
./scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"

#!/usr/bin/env bash
# Builds the program and starts it on the embedded demo database.
# Extra arguments go to the program (for example --fresh to rebuild the demo database).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh --target recovery-room
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/recovery-room "$@"
fi
exec ./build/recovery-room "$@"

#!/usr/bin/env bash
# Installs the Debian 12 packages the program needs, when they are missing.
set -euo pipefail

packages=(build-essential cmake ninja-build ccache qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc
          libsqlite3-dev unixodbc-dev tdsodbc xvfb xauth
          # the window-manager test: a real window manager and xprop
          openbox x11-utils)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

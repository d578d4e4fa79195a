#!/usr/bin/env bash
# Builds KAVR and starts it: the desktop program when a display is there,
# otherwise the console calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build desktop
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" >/dev/null

if [ -x build/shell/kavr ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/shell/kavr "$@"
fi
if [ -x build/shell/kavr ]; then
  echo "No display found: starting the console calculator kavrc instead." >&2
fi
exec build/tools/kavrc/kavrc "$@"

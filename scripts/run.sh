#!/usr/bin/env bash
# Builds KAVR and starts it: the desktop program kavr when a display is
# there, otherwise the console calculator kavrc, so this always runs the
# calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build desktop
# A build of the programs alone, in a folder of its own: running needs none
# of the test tools (python3, Xvfb), and the test build keeps its settings.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build-run -j "$(nproc)" >/dev/null

kavr=build-run/shell/kavr
kavrc=build-run/tools/kavrc/kavrc
fallback() {
  echo "No display found ($1): starting the console calculator kavrc instead." >&2
  exec "$kavrc" "${args[@]}"
}
args=("$@")

if [ ! -x "$kavr" ]; then
  exec "$kavrc" "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  fallback "DISPLAY is not set"
fi
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
"$kavr" "$@" 2>"$errors" || status=$?
# kavr says "no display found (WHY)", or "cannot open display NAME" for a
# DISPLAY that names no reachable server: either way kavrc runs instead.
if grep -q -e "no display found" -e "cannot open display" "$errors"; then
  reason=$(sed -n -e 's/.*no display found (\(.*\))$/\1/p' \
                  -e 's/^kavr: \(cannot open display .*\)$/\1/p' "$errors" | head -1)
  rm -f "$errors"
  fallback "${reason:-the display cannot be opened}"
fi
cat "$errors" >&2
exit "$status"

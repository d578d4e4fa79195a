#!/usr/bin/env bash
# Installs with apt-get whatever of the named package groups is missing.
# Usage: scripts/deps.sh build|desktop|test|package ...
set -euo pipefail

build_pkgs="g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra libpng-dev"
# librsvg2-bin: rsvg-convert renders kavr's icon theme PNGs from its SVG.
# ATK and its AT-SPI bridge: the accessibility bridge kavr loads when a
# screen reader is wanted (libdbus-1-dev: the types of the bus check).
desktop_pkgs="libsdl2-dev libx11-dev libxinerama-dev librsvg2-bin libatk1.0-dev libatk-bridge2.0-dev libdbus-1-dev"
# libavutil-dev: FFmpeg's time code, the peer of a benchmark and of the
# drop-frame test (which skips without it).
# python3-xlib: the e2e tests' own X clients (a clipboard manager, a reader
# that checks the type of each answer).  x11-apps: xcalc, the peer of
# bench/bench_xcalc.sh.  The screen reader's view: a session bus
# (dbus-run-session), at-spi2-core's bus launcher and registry, Debian's
# pyatspi; Orca, spoken through speech-dispatcher's dummy voice, in a
# process namespace of its own (util-linux's unshare).
test_pkgs="python3 python3-xlib xvfb xdotool xclip x11-utils x11-xserver-utils imagemagick openbox x11-apps desktop-file-utils groff-base man-db
  clang libclang-rt-14-dev libavutil-dev dbus-daemon at-spi2-core python3-pyatspi
  orca speech-dispatcher util-linux"
# What scripts/package.sh needs beyond the build on a minimal system:
# cpack -G DEB reads the packages' dependencies off the programs with
# dpkg-shlibdeps (dpkg-dev) and tells programs from data with file; git
# gives the last commit's time; and the package test judges the .deb with
# lintian, appstreamcli (appstream) and desktop-file-validate.
package_pkgs="dpkg-dev file git lintian appstream desktop-file-utils"

want=""
for group in "$@"; do
  case "$group" in
    build) want="$want $build_pkgs" ;;
    desktop) want="$want $desktop_pkgs" ;;
    test) want="$want $test_pkgs" ;;
    package) want="$want $package_pkgs" ;;
    *) echo "deps.sh: unknown group $group" >&2; exit 2 ;;
  esac
done

missing=""
for p in $want; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
echo "Installing:$missing" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null

#!/usr/bin/env bash
# Makes the Debian package and the portable tree of KAVR: configures a
# build for /usr with Debian's hardening flags and without the tests,
# builds it and runs cpack.  Two runs of one commit give the same bytes,
# from any folder and with any umask.
#
#   bash scripts/package.sh [--no-deps] [BUILD_DIR [CMAKE_OPTION...]]
#
# BUILD_DIR is build-package by default; the packages are
# BUILD_DIR/kavr_VERSION_ARCH.deb and .tar.gz.  SOURCE_DATE_EPOCH, the time
# of every file in them, is the last commit's time unless it is set.
# CMAKE_OPTIONs go to the configure (-DKAVR_MAINTAINER="Name <address>",
# -DKAVR_HOMEPAGE=https://..., -DKAVR_STATIC_TOOLS=ON for a portable tree
# whose tools need no C++ library: the .deb of that build has them static
# too, which Debian does not want).  --no-deps installs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --no-deps ]; then
  shift
else
  scripts/deps.sh build desktop package
fi
build="${1:-build-package}"
[ $# -gt 0 ] && shift
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git log -1 --format=%ct 2>/dev/null || true)"
  if [ -z "$SOURCE_DATE_EPOCH" ]; then
    echo "package.sh: not a git checkout: set SOURCE_DATE_EPOCH (the packaged files' time)" >&2
    exit 2
  fi
fi
export SOURCE_DATE_EPOCH
# The packages' own modes are fixed (packaging/stage.cmake, repack.cmake),
# but cpack gives the members of the .deb's ar archive the umask's mode.
umask 022
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr "$@" >/dev/null
cmake --build "$build" -j "${KAVR_JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB && cpack -G TGZ)

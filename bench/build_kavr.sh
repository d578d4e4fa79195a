# build_kavr.sh - sourced by the desktop benchmarks (bench_desktop.sh,
# bench_xcalc.sh) from the top of the tree: installs what they need and
# builds kavr in build/, where they run it as build/shell/kavr.
scripts/deps.sh build desktop test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target kavr >/dev/null

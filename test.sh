#!/usr/bin/env bash
# Builds build-test/ with AddressSanitizer and UBSan and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# A compiler cache, where one is installed, shares object files between work trees.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-test "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON -DCORVANE_BENCH=OFF
cmake --build build-test --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
(cd build-test && ctest --output-on-failure --timeout 600 -j "$(nproc)")

# The fuzz targets, built with clang: each replays its corpus and its
# regressions, then fuzzes for a short while.
scripts/fuzz.sh --check 15

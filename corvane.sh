#!/usr/bin/env bash
# Builds Release into build/ and starts corvane on FILE, or on the sample file.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF
cmake --build build --parallel "$(nproc)"

file=${1:-samples/classics.pgn}
[ -e "$file" ] && file=$(realpath "$file")
exec build/bin/corvane "$file"

#!/usr/bin/env bash
# Builds the Debian package corvane_VERSION_ARCH.deb into the top of the tree:
# a Release build in build/ (the one ./corvane.sh makes), packed by CPack with
# the dependencies dpkg-shlibdeps finds, then checked by lintian.
#   scripts/package.sh
#   sudo apt-get install ./corvane_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF
cmake --build build --parallel "$(nproc)"

rm -f build/corvane_*.deb
(cd build && cpack -G DEB)
deb=$(ls build/corvane_*.deb)
cp "$deb" .
deb=$(basename "$deb")
lintian --fail-on error "$deb"
echo "built $deb"

#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, once: only the
# missing ones are installed. Needs root or sudo. clang and its runtime
# libraries (libFuzzer) build the fuzz targets; GNU parallel runs the test of
# the README's recipe for spreading a file over cores; the desktop's tools
# check the desktop entry, MIME package and manual pages, and dpkg-dev and
# lintian build and check the Debian package.
set -euo pipefail

packages=(build-essential cmake ninja-build qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
          libgl-dev fonts-dejavu-core clang libclang-rt-14-dev parallel
          desktop-file-utils libxml2-utils shared-mime-info man-db dpkg-dev lintian)
if [ "${CORVANE_X_TOOLS:-0}" = 1 ]; then
  packages+=(xvfb xauth imagemagick xdotool x11-utils)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then sudo="sudo"; else
    echo "deps.sh: need root or sudo to install ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

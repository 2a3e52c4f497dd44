#!/usr/bin/env bash
# The Debian package built by CPack from the built tree: its fields, its
# dependencies (from dpkg-shlibdeps), its files (dpkg-deb -c, the same as an
# install's, owned by root) and lintian without an error.
#   package.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 src=$2 version=$3
for tool in dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/deps.sh installs it)"; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

arch=$(dpkg --print-architecture)
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || fail "$(cat "$work/cpack.log")"
deb=$work/corvane_${version}_$arch.deb
[ -f "$deb" ] || fail "no $deb: $(ls "$work")"

echo "== fields"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = corvane ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
depends=$(field Depends)
names=$(sed 's/, /\n/g' <<<"$depends" | awk '{ print $1 }')
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 qt6-qpa-plugins; do
  grep -qx -F "$p" <<<"$names" || fail "Depends has no $p: $depends"
done
[ -n "$(field Description)" ] || fail "no Description"

echo "== files"
dpkg-deb -c "$deb" >"$work/contents"
diff -u <(sed 's|^|./usr/|' "$here/files.txt") \
        <(awk '$1 !~ /^d/ { print $6 }' "$work/contents" | LC_ALL=C sort) || fail "the package's files differ from tests/install/files.txt"
! awk '$2 != "root/root"' "$work/contents" | grep . || fail "files not owned by root"

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian: $(cat "$work/lintian.log")"
grep -v '^running with root' "$work/lintian.log" || true
echo "package: ok"

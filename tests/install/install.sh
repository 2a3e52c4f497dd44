#!/usr/bin/env bash
# An install into a staging directory (DESTDIR), checked file by file against
# files.txt; then the installed programs run from another directory:
# corvane-cli gives its version and scans a file as the build tree's does, and
# corvane, offscreen, loads its pictures from share/corvane.
#   install.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 src=$2 version=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-install.XXXXXX")
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$work/root cmake --install "$build" --prefix /usr >"$work/install.log"
usr=$work/root/usr

echo "== every file where it belongs, and nothing else"
diff -u "$here/files.txt" <(cd "$usr" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) ||
  fail "the installed files differ from tests/install/files.txt"
while read -r f; do
  want=644
  case $f in bin/*) want=755 ;; esac
  have=$(stat -c %a "$usr/$f")
  [ "$have" = "$want" ] || fail "$f has mode $have, not $want"
done <"$here/files.txt"

echo "== run paths relative to the programs"
for f in "$usr"/bin/*; do
  readelf -d "$f" | grep -q 'RUNPATH.*\[\$ORIGIN/\.\./lib/corvane\]$' || fail "$f: $(readelf -d "$f" | grep PATH)"
done
for f in "$usr"/lib/corvane/*.so; do
  readelf -d "$f" | grep -q 'RUNPATH.*\[\$ORIGIN\]$' || fail "$f: $(readelf -d "$f" | grep PATH)"
done
# Our libraries resolve inside the install, the rest on the system.
for f in "$usr"/bin/*; do
  deps=$(env -u LD_LIBRARY_PATH ldd "$f")
  ! grep -q 'not found' <<<"$deps" || fail "$f: $deps"
  while read -r lib; do
    found=$(awk -v lib="$lib" '$1 == lib { print $3 }' <<<"$deps")
    [ "$(realpath -m "$found")" = "$usr/lib/corvane/$lib" ] || fail "$f takes $lib from '$found', not lib/corvane"
  done < <(readelf -d "$f" | sed -n 's/.*Shared library: \[\(lib[a-z]*\.so\)\]$/\1/p')
done

echo "== corvane-cli from another directory"
mkdir "$work/elsewhere"
cp "$src/samples/classics.pgn" "$work/elsewhere/"
cd "$work/elsewhere"
[ "$(env -u LD_LIBRARY_PATH "$usr/bin/corvane-cli" --version)" = "corvane-cli $version" ] ||
  fail "corvane-cli --version: $(env -u LD_LIBRARY_PATH "$usr/bin/corvane-cli" --version)"
env -u LD_LIBRARY_PATH "$usr/bin/corvane-cli" scan classics.pgn >installed.txt
"$build/bin/corvane-cli" scan classics.pgn >built.txt
[ -s installed.txt ] && cmp installed.txt built.txt || fail "the installed corvane-cli scans differently"

echo "== corvane, offscreen, from another directory"
mkdir "$work/start" "$work/config" "$work/tmp"
(cd "$work/start" && exec env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen TMPDIR="$work/tmp" \
  XDG_CONFIG_HOME="$work/config" "$usr/bin/corvane" "$work/elsewhere/classics.pgn") >"$work/corvane.log" 2>&1 &
pid=$!
# Qt maps a resource file it registered: the pictures were found and taken.
art=$usr/share/corvane/boardart.rcc
for _ in $(seq 600); do
  grep -q -F "$art" "/proc/$pid/maps" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || fail "corvane ended: $(cat "$work/corvane.log")"
  sleep 0.1
done
grep -q -F "$art" "/proc/$pid/maps" || fail "corvane did not load $art: $(cat "$work/corvane.log")"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "corvane ended: $(cat "$work/corvane.log")"
[ -z "$(ls -A "$work/start")" ] || fail "corvane wrote into its start directory: $(ls -A "$work/start")"
echo "installed and run: ok"

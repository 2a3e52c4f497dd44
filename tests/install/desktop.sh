#!/usr/bin/env bash
# The desktop's parts: the menu entry (desktop-file-validate), the MIME package
# (xmllint, and update-mime-database in a directory of its own), the icons
# (their pixel sizes, the SVG well formed) and the manual pages (man -l
# without a warning).
#   desktop.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2
for tool in desktop-file-validate xmllint update-mime-database man; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/deps.sh installs it)"; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-desktop.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
entry=$src/resources/desktop/corvane.desktop
mime=$src/resources/desktop/corvane-mime.xml
built=$build/resources/desktop

echo "== desktop entry"
out=$(desktop-file-validate "$entry" 2>&1) || fail "$out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
for line in "Name=Corvane" "GenericName=Chess Game Collection" "Exec=corvane %f" "Icon=corvane" \
            "Categories=Game;BoardGame;"; do
  grep -qx -F "$line" "$entry" || fail "the desktop entry has no line $line"
done

echo "== MIME package"
xmllint --noout "$mime"
mkdir -p "$work/mime/packages"
cp "$mime" "$work/mime/packages/"
XDG_DATA_HOME=$work update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || fail "$(cat "$work/mime.log")"
[ ! -s "$work/mime.log" ] || fail "update-mime-database: $(cat "$work/mime.log")"
grep -qx '50:application/x-chess-nic:\*.nic' "$work/mime/globs2" || fail "no glob for NIC"
grep -qx '50:application/x-chess-ntr:\*.ntr' "$work/mime/globs2" || fail "no glob for NTR"
grep -q -a 'Keycode:' "$work/mime/magic" || fail "no magic for NIC"
# Every type of the entry is ours or known to the desktop's database.
types=$(sed -n 's/^MimeType=//p' "$entry" | tr ';' '\n' | grep .)
for t in $types; do
  grep -q "type=\"$t\"" "$mime" || grep -q "^$t" /usr/share/mime/types /usr/share/mime/aliases ||
    fail "$t is neither ours nor known to the shared MIME database"
done
grep -qx 'application/x-chess-pgn' <<<"$types" || fail "the entry does not open PGN files"

echo "== icons"
xmllint --noout "$built/icons/corvane.svg"
for size in 16 24 32 48 64 128 256; do
  png=$built/icons/corvane-$size.png
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
  [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
    fail "$png is not $size pixels"
done

echo "== manual pages"
for page in corvane corvane-cli; do
  gz=$built/man/$page.1.gz
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$gz" 2>&1 >"$work/$page.txt")
  [ -z "$warnings" ] || fail "man -l $page: $warnings"
  grep -q "^NAME" "$work/$page.txt" && grep -q "$page" "$work/$page.txt" || fail "man -l $page: nothing shown"
done
echo "desktop files: ok"

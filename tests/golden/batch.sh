#!/usr/bin/env bash
# The batch commands read past the program's 5000 games, numbering on, and
# standard input gives what the file gives, damaged files and a DOS
# end-of-file byte included.
set -euo pipefail
cli=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "batch: $*"; exit 1; }

"$cli" generate 5010 --seed 5010 > many.pgn
"$cli" verify many.pgn --json > file.json || true
[[ $(wc -l < file.json) == 5010 ]] || fail "verify read $(wc -l < file.json) games of 5010"
tail -1 file.json | grep -q '^{"n": 5010, "format": "PGN", "found": true' || fail "last game: $(tail -1 file.json | cut -c1-60)"
"$cli" verify - --json < many.pgn > stdin.json || true
cmp -s file.json stdin.json || fail "verify - differs from verify FILE"
"$cli" play - --game 5007 < many.pgn > one.txt || fail "play --game 5007 failed"
grep -q '^Game 5007: played' one.txt || fail "play --game 5007: $(head -1 one.txt)"
"$cli" play many.pgn --game 5011 2> err.txt && fail "a game past the end was played"
grep -q 'has 5010 games, no game 5011' err.txt || fail "past the end: $(cat err.txt)"

for f in "$root"/samples/* "$root"/tests/data/*; do
    cp "$f" in.txt
    printf '\x1A' >> in.txt
    for cmd in "verify --json" "play --json"; do
        # shellcheck disable=SC2086
        "$cli" $cmd in.txt > a 2> ea || true
        # shellcheck disable=SC2086
        "$cli" $cmd - < in.txt > b 2> eb || true
        cmp -s a b && cmp -s ea eb || fail "$cmd: standard input differs from the file for $(basename "$f")"
    done
done
echo "batch: 5010 games read from a file and from standard input"

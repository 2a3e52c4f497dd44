#!/usr/bin/env bash
# The batch commands read standard input, and a file spread over both cores
# with GNU parallel, as the README shows, gives byte for byte the output of
# one run: the game numbers come back through the renumbering the README
# gives, and export's empty line between games through its recipe.
set -euo pipefail
cli=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
command -v parallel >/dev/null || { echo "parallel: GNU parallel is not installed; skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$cli" generate 1200 --seed 42 > games.pgn

renumber() {
    awk '/^\{"n": [0-9]+/ { sub(/^\{"n": [0-9]+/, "{\"n\": " (++n)) }
         /^Game [0-9]+:/ { sub(/^Game [0-9]+/, "Game " (++m)) }
         { print }'
}

spread() {
    # Small blocks, so that each core gets several.
    parallel --pipe --recstart '[Event ' --keep-order --block 60k -j 2 "$@" < games.pgn
}

bad=0
check() {
    local what=$1
    if cmp -s single "$what"; then
        echo "parallel: $args: $what matches"
    else
        echo "parallel: $args: $what differs from one run"
        diff single "$what" | head -5
        bad=1
    fi
}

for args in "play --json" "play" "verify --json" "verify" "play --json --notation EDN"; do
    # shellcheck disable=SC2086
    "$cli" $args games.pgn > single || true
    # shellcheck disable=SC2086
    "$cli" $args - < games.pgn > stdin || true
    check stdin
    # shellcheck disable=SC2086
    spread "$cli" $args - | renumber > split || true
    check split
done
# find --games: each piece's matches with the empty lines after them join
# into what one run writes.
for args in "find --result 1-0 --games" "find --fen 'rnbqkbnr/pppppppp/8/8/2P5/8/PP1PPPPP/RNBQKBNR b KQkq -' --games"; do
    eval "\"\$cli\" $args games.pgn" > single || true
    spread "$cli $args -" > split || true
    check split
done
# Comments that wrap after a result word end no game, alone or in pieces.
awk 'BEGIN { w[0] = "1-0"; w[1] = "0-1"; w[2] = "1/2-1/2"; w[3] = "*" }
     /^\[/ { tags = 1; print; next }
     tags && /^$/ { tags = 0; first = 1; print; next }
     first && !/(1-0|0-1|1\/2-1\/2|\*) *$/ {
         first = 0; print $0 " {Worth considering: " w[k++ % 4]; print "was not yet in sight.}"; next }
     { first = 0; print }' games.pgn > wrapped.pgn
for args in "verify --json" "find --result 1-0 --games"; do
    # shellcheck disable=SC2086
    "$cli" $args wrapped.pgn > single || true
    # shellcheck disable=SC2086
    parallel --pipe --recstart '[Event ' --keep-order --block 60k -j 2 "$cli" $args - < wrapped.pgn | renumber > split || true
    check split
done
args="export --format pgn"
"$cli" export games.pgn --format pgn > single || true
# Each job ends its games with the empty line that one run puts between them.
spread "$cli export - --format pgn; echo" | sed '$d' > split || true
check split
exit $bad

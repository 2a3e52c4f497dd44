#!/usr/bin/env bash
# Golden outputs of corvane-cli: the bytes that scan, verify, play and export
# write (standard output, standard error and exit code) for every sample,
# every test fixture and a set of random games, kept as one checksum per
# output. Work that must not change a single output is checked against them.
#
#   golden.sh record CLI   run CLI and write the checksums (and the random
#                          games, when there are none yet). A change that
#                          means to change an output records them anew.
#   golden.sh check CLI    run CLI and compare; keeps the outputs that differ
#   golden.sh show CLI DIR write every output of CLI into DIR (for a diff
#                          against the outputs of another build)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
sums=$here/sums
games=$here/random.pgn.gz
ngames=2000

mode=${1:-}
cli=${2:-}
[[ -n $mode && -x $cli ]] || { echo "usage: golden.sh record|check|show CORVANE-CLI [DIR]" >&2; exit 2; }
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")
dest=${3:-}
if [[ $mode == show ]]; then
    [[ -n $dest ]] || { echo "golden.sh show needs a folder" >&2; exit 2; }
    mkdir -p "$dest" && dest=$(cd "$dest" && pwd)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Inputs under fixed names in a work folder, so that no path of this machine
# reaches an output.
mkdir -p "$work/in"
# The random games are made once and kept: they are input, not output.
if [[ $mode == record && ! -f $games ]]; then
    "$cli" generate "$ngames" --seed 17 | gzip -9n > "$games"
fi
gunzip -c "$games" > "$work/in/random.pgn"
for f in "$root"/samples/* "$root"/tests/data/*; do
    cp "$f" "$work/in/$(basename "$(dirname "$f")")-$(basename "$f")"
done

# One line per output: its name, then the arguments after the input file.
runs() {
    local f
    for f in "$work"/in/*; do
        f=$(basename "$f")
        echo "$f.scan scan in/$f --json"
        echo "$f.scantext scan in/$f"
        echo "$f.verify verify in/$f --json"
        echo "$f.verifytext verify in/$f"
        echo "$f.play play in/$f --json"
        echo "$f.playtext play in/$f"
        echo "$f.play-edn play in/$f --json --notation EDN"
        for fmt in pgn nic ntr mov; do
            for nota in SAN EDN XYA XYN; do
                echo "$f.export-$fmt-$nota export in/$f --format $fmt --notation $nota"
            done
        done
        echo "$f.export-pgn-columnar export in/$f --format pgn --columnar --lang German"
    done
}

# One output: standard output, then standard error and the exit code.
run() {
    local name=$1 rc
    shift
    set +e
    "$cli" "$@" > "out/$name" 2> "out/$name.stderr"
    rc=$?
    set -e
    { echo "## stderr"; cat "out/$name.stderr"; echo "## exit $rc"; } >> "out/$name"
    rm -f "out/$name.stderr"
}
export -f run
export cli

mkdir -p "$work/out"
cd "$work"
runs | xargs -P "$(nproc)" -L 1 bash -c 'run "$@"' _

case $mode in
record)
    (cd out && sha256sum -- *) > "$sums"
    echo "golden: $(wc -l < "$sums") outputs recorded"
    ;;
check)
    bad=0
    while read -r sum name; do
        if [[ ! -f out/$name ]]; then
            echo "golden: $name: no longer written"
            bad=1
        elif [[ $(sha256sum < "out/$name" | cut -d' ' -f1) != "$sum" ]]; then
            echo "golden: $name differs"
            bad=1
        fi
    done < "$sums"
    if ((bad)); then
        keep=${GOLDEN_KEEP:-$root/build-golden-diff}
        rm -rf "$keep" && cp -r out "$keep"
        echo "golden: the outputs of this build are in $keep; 'golden.sh show OLD-CLI DIR' writes those of another build"
        exit 1
    fi
    echo "golden: $(wc -l < "$sums") outputs unchanged"
    ;;
show)
    cp out/* "$dest"/
    ;;
*)
    echo "golden: unknown mode $mode" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Side-by-side speed of corvane-cli against the tools our users would pick
# otherwise, measured in one run: each pair of commands is run in turn,
# alternating, and the medians of the whole processes (wall time, and CPU
# time beside it) are compared.
#
#   bench/compare.sh [--runs N] [--quick] [--cli PATH]
#
# Installs pgn-extract, stockfish and GNU parallel from Debian when they are
# missing, builds a Release into build-rel/ when no corvane-cli is given, and
# makes its own game files with corvane-cli's random game generator (5000
# games, 200,000 for the any-size rows, and 1,000,000 short games with real
# collections' headers, ten copies of 100,000, for the rows of the program's
# index; --quick leaves the large files out). With a display (DISPLAY, Xvfb
# will do) the program's own open of the million games is timed too.
# Prints one table in markdown.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=7
quick=0
cli=
while (($#)); do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --quick) quick=1; shift ;;
    --cli) cli=$2; shift 2 ;;
    *) echo "usage: bench/compare.sh [--runs N] [--quick] [--cli PATH]" >&2; exit 2 ;;
    esac
done

export PATH=$PATH:/usr/games
need=()
command -v pgn-extract >/dev/null || need+=(pgn-extract)
command -v stockfish >/dev/null || need+=(stockfish)
command -v parallel >/dev/null || need+=(parallel)
command -v bc >/dev/null || need+=(bc)
[[ -x /usr/bin/time ]] || need+=(time)
if ((${#need[@]})); then
    echo "compare: installing ${need[*]}" >&2
    sudo=()
    (($(id -u) == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get install -y --no-install-recommends "${need[@]}" >&2
fi

if [[ -z $cli ]]; then
    cli=$root/build-rel/bin/corvane-cli
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    cmake -S . -B build-rel "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF \
        -DCORVANE_BENCH=OFF >/dev/null
    targets=(corvane-cli)
    # The program's open is timed where there is a display.
    [[ -n ${DISPLAY:-} ]] && targets+=(corvane)
    cmake --build build-rel --target "${targets[@]}" --parallel "$(nproc)" >/dev/null
fi
# The program's own searches are timed by bench_find beside corvane-cli.
bench_find=$(dirname "$cli")/bench_find
if [[ ! -x $bench_find ]] && [[ $cli == "$root/build-rel/bin/corvane-cli" ]]; then
    cmake -S . -B build-rel -DCORVANE_BENCH=ON >/dev/null
    cmake --build build-rel --target bench_find --parallel "$(nproc)" >/dev/null 2>&1 || true
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "compare: making the game files" >&2
"$cli" generate 5000 --seed 5000 > "$work/g5000.pgn"
((quick)) || "$cli" generate 200000 --seed 200000 > "$work/g200k.pgn"

# Seconds of wall time and of CPU time (user and system, children
# included) of one run of a command, its output thrown away: "wall cpu".
seconds() {
    local TIMEFORMAT='%3R %3U %3S' t
    t=$({ time "$@" > /dev/null 2>&1 || true; } 2>&1 | tail -1)
    set -- $t
    echo "$1 $(echo "$2 + $3" | bc -l)"
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak resident memory in kB of one run.
peakkb() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1; }

rows=()
# compare NAME GOAL N -- OURS... -- THEIRS...: GOAL is the highest ratio that meets it.
compare() {
    local name=$1 goal=$2 n=$3
    shift 3
    [[ $1 == -- ]] && shift
    local ours=() theirs=()
    while [[ $1 != -- ]]; do ours+=("$1"); shift; done
    shift
    theirs=("$@")
    local a=() b=() ca=() cb=() i t
    "${ours[@]}" >/dev/null 2>&1 || true  # warm the page cache
    "${theirs[@]}" >/dev/null 2>&1 || true
    for ((i = 0; i < n; i++)); do
        t=$(seconds "${ours[@]}")
        a+=("${t% *}")
        ca+=("${t#* }")
        t=$(seconds "${theirs[@]}")
        b+=("${t% *}")
        cb+=("${t#* }")
    done
    local ma mb ratio met cpa cpb cratio
    ma=$(printf '%s\n' "${a[@]}" | median)
    mb=$(printf '%s\n' "${b[@]}" | median)
    cpa=$(printf '%s\n' "${ca[@]}" | median)
    cpb=$(printf '%s\n' "${cb[@]}" | median)
    ratio=$(echo "$ma / $mb" | bc -l)
    cratio=$(echo "$cpa / $cpb" | bc -l)
    met=$(echo "$ratio <= $goal" | bc -l)
    rows+=("$(printf '| %s | %.3f s | %.3f s | %.2f | <= %s | %s | %.3f s | %.3f s | %.2f |' "$name" "$ma" "$mb" \
        "$ratio" "$goal" "$( ((met)) && echo yes || echo no)" "$cpa" "$cpb" "$cratio")")
    echo "compare: $name done" >&2
}

stockfish_perft() { printf 'position startpos\ngo perft 6\nquit\n' | stockfish; }
# grep writing to /dev/null stops at its first match: through a pipe it counts them all.
grep_count() { grep -c -F '[Event' "$1" | cat; }
play_stdin() { "$cli" play - < "$1"; }
play_parallel() {
    parallel --pipe --recstart '[Event ' --keep-order --block 4M -j "$(nproc)" "$cli" play - < "$1"
}

g5=$work/g5000.pgn
big=$((runs < 3 ? runs : 3))
compare "scan, 5000 games: corvane-cli scan / grep -c -F '[Event'" 2 "$runs" \
    -- "$cli" scan "$g5" -- grep_count "$g5"
compare "play, 5000 games: corvane-cli play / pgn-extract -r -s" 0.5 "$runs" \
    -- "$cli" play "$g5" -- pgn-extract -r -s "$g5"
compare "verify, 5000 games: corvane-cli verify / pgn-extract -r -s" 0.5 "$runs" \
    -- "$cli" verify "$g5" -- pgn-extract -r -s "$g5"
# Variations: the same 5000 main lines with a commented variation every ten
# plies, read and verified (each variation played from where it branches)
# against the main lines alone; pgn-extract, which reads variations too, beside.
"$cli" generate 5000 --seed 5000 --variations > "$work/g5000v.pgn"
g5v=$work/g5000v.pgn
compare "verify, 5000 games with variations / their main lines alone: corvane-cli verify" 1.3 "$runs" \
    -- "$cli" verify "$g5v" -- "$cli" verify "$g5"
compare "play, 5000 games with variations / their main lines alone: corvane-cli play" 1.3 "$runs" \
    -- "$cli" play "$g5v" -- "$cli" play "$g5"
# The shape of an annotated collection: variations in one game in five (the
# same games, the others without theirs).
awk 'FNR == 1 { n = 0 } /^\[Event / { n++ } NR == FNR { plain[n] = plain[n] $0 "\n"; next }
     { if (n % 5 == 1) print; else if (!(n in done)) { printf "%s", plain[n]; done[n] = 1 } }' \
    "$g5" "$g5v" > "$work/g5000v5.pgn"
g5v5=$work/g5000v5.pgn
compare "verify, 5000 games, variations in one in five / main lines alone: corvane-cli verify" 1.3 "$runs" \
    -- "$cli" verify "$g5v5" -- "$cli" verify "$g5"
compare "play, 5000 games, variations in one in five / main lines alone: corvane-cli play" 1.3 "$runs" \
    -- "$cli" play "$g5v5" -- "$cli" play "$g5"
compare "for reference: pgn-extract -r -s, with variations / main lines alone" 100 "$runs" \
    -- pgn-extract -r -s "$g5v" -- pgn-extract -r -s "$g5"
compare "perft 6: corvane-cli perft 6 / stockfish go perft 6" 2 "$runs" \
    -- "$cli" perft 6 -- stockfish_perft
if ((!quick)); then
    g2=$work/g200k.pgn
    compare "play, 200,000 games from stdin: corvane-cli play - / pgn-extract -r -s" 0.5 "$big" \
        -- play_stdin "$g2" -- pgn-extract -r -s "$g2"
    compare "play, 200,000 games: through parallel on $(nproc) cores / one corvane-cli play -" 1 "$big" \
        -- play_parallel "$g2" -- play_stdin "$g2"
    # find by position: a position no game of the file reaches (the Ruy Lopez
    # after 3...a6), one after move 10 of game 7, and the start position.
    for fen in 'r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq -' \
        'r1b1k2r/pp3pb1/1qpppn1p/2nN2p1/4P1P1/3PB2P/PPP2P2/R1Q1KBNR w KQkq -' \
        'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -'; do
        compare "find --fen, 200,000 games, ${fen%% *}: corvane-cli find / pgn-extract -s -Tf" 0.5 "$big" \
            -- "$cli" find "$g2" --fen "$fen" -- pgn-extract -s "-Tf$fen" "$g2"
    done
    # The program's Find (the dialog's search over the opened file, timed by
    # bench_find: a median of repetitions) against corvane-cli find on the
    # same file, for games with full headers and for long ones.
    program_find() {
        local name=$1 bench=$2 file=$3 n=$4 i t c=()
        shift 4
        if [[ ! -x $bench_find ]]; then
            echo "compare: no $bench_find, row left out: $name" >&2
            return
        fi
        local ms cm cc ratio
        ms=$(CORVANE_BENCH_FILE=$file "$bench_find" "--benchmark_filter=^${bench}\$" --benchmark_repetitions="$n" \
            --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
            awk -F, '/_median"/ { print $3 }')
        "$cli" "$@" >/dev/null 2>&1 || true
        for ((i = 0; i < n; i++)); do
            t=$(seconds "$cli" "$@")
            c+=("${t% *}")
        done
        cm=$(printf '%s\n' "${c[@]}" | median)
        ratio=$(echo "$ms / 1000 / $cm" | bc -l)
        rows+=("$(printf '| %s | %.3f s | %.3f s | %.2f | <= 1.5 | %s | | | |' "$name" "$(echo "$ms / 1000" | bc -l)" \
            "$cm" "$ratio" "$( (($(echo "$ratio <= 1.5" | bc -l))) && echo yes || echo no)")")
        echo "compare: $name done" >&2
    }
    "$cli" generate 40000 --short --seed 40000 > "$work/g40k.pgn"
    "$cli" generate 40000 --seed 40000 > "$work/g40klong.pgn"
    for f in g40k g40klong; do
        shape="full headers"
        [[ $f == g40klong ]] && shape="long games"
        program_find "program's Find, player and years, 40,000 games ($shape): program / corvane-cli find" \
            BM_FindPlayerYears "$work/$f.pgn" "$runs" find "$work/$f.pgn" --player black --date 2000..
        program_find "program's Find, a position after 1. e4, 40,000 games ($shape): program / corvane-cli find" \
            BM_FindPositionReached "$work/$f.pgn" "$big" find "$work/$f.pgn" \
            --fen 'rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -'
    done
    rm -f "$work/g40k.pgn" "$work/g40klong.pgn"
    # find by header over a million games against indexing them.
    g1m=$work/g1m.pgn
    "$cli" generate 1000000 --seed 1000000 > "$g1m"
    compare "find --player --date, 1,000,000 games: corvane-cli find / corvane-cli scan" 1 "$big" \
        -- "$cli" find "$g1m" --player black --date 2000.. -- "$cli" scan "$g1m"
    compare "scan, 1,000,000 long games: corvane-cli scan / grep -c -F '[Event'" 1.5 "$big" \
        -- "$cli" scan "$g1m" -- grep_count "$g1m"
    rm -f "$g1m"
    small=$(peakkb "$cli" play "$g5")
    large=$(peakkb "$cli" play "$g2")
    ratio=$(echo "$large / $small" | bc -l)
    rows+=("$(printf '| peak memory of play: 200,000 games / 5000 games | %d kB | %d kB | %.2f | <= 1.1 | %s | | | |' \
        "$large" "$small" "$ratio" "$( (($(echo "$ratio <= 1.1" | bc -l))) && echo yes || echo no)")")
    small=$(peakkb "$cli" verify "$g5")
    large=$(peakkb "$cli" verify "$g2")
    ratio=$(echo "$large / $small" | bc -l)
    rows+=("$(printf '| peak memory of verify: 200,000 games / 5000 games | %d kB | %d kB | %.2f | <= 1.1 | %s | | | |' \
        "$large" "$small" "$ratio" "$( (($(echo "$ratio <= 1.1" | bc -l))) && echo yes || echo no)")")
    rm -f "$g2"

    # The program's index, on a file of real collections' shape.
    echo "compare: making the 1,000,000-game file" >&2
    "$cli" generate 100000 --short --seed 1000000 > "$work/g100k.pgn"
    for ((i = 0; i < 10; i++)); do cat "$work/g100k.pgn"; done > "$work/g1m.pgn"
    rm -f "$work/g100k.pgn"
    g1m=$work/g1m.pgn
    "$cli" generate 1 --short > "$work/g1.pgn"
    compare "scan, 1,000,000 games: corvane-cli scan / grep -c -F '[Event'" 1.5 "$big" \
        -- "$cli" scan "$g1m" -- grep_count "$g1m"
    # The program's open of the same file, to its complete list shown, where
    # there is a display (Xvfb will do): it prints that time itself.
    prog=$(dirname "$cli")/corvane
    if [[ -n ${DISPLAY:-} && -x $prog ]]; then
        mkdir -p "$work/prog"
        open_ms() {
            (cd "$work/prog" && TMPDIR=$work/prog XDG_CONFIG_HOME=$work/prog CORVANE_OPEN_TIME=quit \
                timeout 300 "$prog" "$1" 2>&1 >/dev/null | awk '/^open:/ { print $6 }')
        }
        a=() b=()
        open_ms "$g1m" >/dev/null
        for ((i = 0; i < big; i++)); do
            a+=("$(open_ms "$g1m")")
            t=$(seconds "$cli" scan "$g1m")
            b+=("$(echo "${t% *} * 1000" | bc -l)")
        done
        ma=$(printf '%s\n' "${a[@]}" | median)
        mb=$(printf '%s\n' "${b[@]}" | median)
        ratio=$(echo "$ma / $mb" | bc -l)
        rows+=("$(printf '| open, 1,000,000 games: the program to its complete list / corvane-cli scan | %.3f s | %.3f s | %.2f | <= 2 | %s | | | |' \
            "$(echo "$ma / 1000" | bc -l)" "$(echo "$mb / 1000" | bc -l)" "$ratio" \
            "$( (($(echo "$ratio <= 2" | bc -l))) && echo yes || echo no)")")
        echo "compare: program open done" >&2
    else
        echo "compare: no display or no $prog, row left out: the program's open" >&2
    fi
    # Resident memory once the file is indexed, less that with a file of one game.
    resident() { "$cli" scan "$1" --time 2>&1 >/dev/null | awk '/^resident:/ { print $2 }'; }
    one=$(resident "$work/g1.pgn")
    many=$(resident "$g1m")
    per=$(echo "($many - $one) * 1024 / 1000000" | bc -l)
    rows+=("$(printf '| index memory a game: resident after scan, 1,000,000 games less 1 game | %.1f bytes | | | <= 64 | %s | | | |' \
        "$per" "$( (($(echo "$per <= 64" | bc -l))) && echo yes || echo no)")")
    cp "$g1m" "$work/edit.pgn"
    compare "edit --save, 1,000,000 games: corvane-cli edit --delete 1 --save / cp" 2 "$big" \
        -- "$cli" edit "$work/edit.pgn" --delete 1 --save -- cp "$g1m" "$work/copy.pgn"
    # The save waits until the new file and its folder are on the disk; cp
    # does not: the same copy followed by a sync of that file, for reference.
    cp_synced() { cp "$1" "$2" && sync "$2"; }
    compare "for reference: edit --save, 1,000,000 games / cp followed by sync of the copy" 2 "$big" \
        -- "$cli" edit "$work/edit.pgn" --delete 1 --save -- cp_synced "$g1m" "$work/copy.pgn"
fi

echo
rowsnote=""
((quick)) || rowsnote=" ($big for the 200,000-game rows)"
echo "Medians of $runs alternating runs$rowsnote, load average $(cut -d' ' -f1-3 /proc/loadavg) at the end, $(nproc) cores."
echo
echo "The goal is judged on wall time; the CPU columns (user and system time) are the steadier figure on a"
echo "machine that others load."
echo
echo "| comparison | ours | theirs | ratio | goal | met | ours CPU | theirs CPU | CPU ratio |"
echo "|---|---|---|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"

#!/usr/bin/env bash
# The program's Find beside corvane-cli find on the same file, in turn: each
# run times corvane-cli find FILE (the whole process: it reads and splits the
# file too) and one search of the program's window with the file open
# (bench_findwindow: the search after the Find dialog's OK, with the Qt host
# that pumps the events and paints the progress bar). Prints the medians of
# wall time and CPU time (user and system) of each.
#
#   bench/findwindow.sh [--runs N] [--bin DIR] [--file FILE] [--fen FEN | --player S --date R]
#
# DIR holds corvane-cli and bench_findwindow (a Release build with
# -DCORVANE_BENCH=ON; default build-rel/bin). FILE defaults to 40,000 short
# games made by corvane-cli generate 40000 --short --seed 1. The window goes
# to the display Qt is given: with DISPLAY set (Xvfb will do) to that X
# server, else offscreen. BENCH_FINDWINDOW may name another bench_findwindow
# (an earlier build) to put beside them.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=9
bin=build-rel/bin
file=
fen='rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -'
header=()
while (($#)); do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --bin) bin=$2; shift 2 ;;
    --file) file=$2; shift 2 ;;
    --fen) fen=$2; shift 2 ;;
    --player) header+=(--player "$2"); fen=; shift 2 ;;
    --date) header+=(--date "$2"); fen=; shift 2 ;;
    *) echo "usage: bench/findwindow.sh [--runs N] [--bin DIR] [--file FILE] [--fen FEN | --player S --date R]" >&2
       exit 2 ;;
    esac
done
cli=$bin/corvane-cli
prog=${BENCH_FINDWINDOW:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ -z $file ]]; then
    file=$work/g40k.pgn
    "$cli" generate 40000 --short --seed 1 > "$file"
fi
if [[ -n $fen ]]; then
    args=(--fen "$fen")
    # The position after 1. e4 (the default) or any other: the window's search of a position.
    bench=BM_WindowFindPositionReached
    [[ $fen != 'rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -' ]] && bench=BM_WindowFindPositionNotReached
else
    args=("${header[@]}")
    bench=BM_WindowFindPlayerYears
fi
[[ -n ${DISPLAY:-} ]] || export QT_QPA_PLATFORM=offscreen

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Wall and CPU seconds of one corvane-cli find.
cli_once() {
    local TIMEFORMAT='%3R %3U %3S' t
    t=$({ time "$cli" find "$file" "${args[@]}" > /dev/null 2>&1 || true; } 2>&1 | tail -1)
    set -- $t
    echo "$1 $(echo "$2 + $3" | bc -l)"
}
# Wall and CPU seconds of one search of the window (the median of three in one start).
window_once() {
    CORVANE_BENCH_FILE=$file "$1" "--benchmark_filter=^${bench}\$" --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, '/_median"/ { printf "%.4f %.4f\n", $3 / 1000, $4 / 1000 }'
}

names=("corvane-cli find" "program's Find")
cmds=(cli "$bin/bench_findwindow")
if [[ -n $prog ]]; then
    names+=("program's Find, $prog")
    cmds+=("$prog")
fi
declare -A wall cpu
"$cli" find "$file" "${args[@]}" > /dev/null 2>&1 || true   # the page cache warm
for ((i = 0; i < runs; i++)); do
    for k in "${!cmds[@]}"; do
        if [[ ${cmds[$k]} == cli ]]; then t=$(cli_once); else t=$(window_once "${cmds[$k]}"); fi
        wall[$k]+="${t% *} "
        cpu[$k]+="${t#* } "
    done
done
echo "Find ${args[*]} on $(grep -c '^\[Event ' "$file") games, medians of $runs alternating runs," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end, $(nproc) cores, display ${DISPLAY:-offscreen}."
echo
echo "| what | wall | CPU |"
echo "|---|---|---|"
for k in "${!cmds[@]}"; do
    printf '| %s | %.3f s | %.3f s |\n' "${names[$k]}" "$(tr ' ' '\n' <<< "${wall[$k]}" | grep . | median)" \
        "$(tr ' ' '\n' <<< "${cpu[$k]}" | grep . | median)"
done

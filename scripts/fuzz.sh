#!/usr/bin/env bash
# The libFuzzer targets (tests/fuzz), built with clang into build-fuzz/.
#
#   scripts/fuzz.sh TARGET SECONDS   fuzz one target (road, movetext, notation,
#                                    edit, json, or its full name fuzz_*) for SECONDS;
#                                    inputs that reach new code join its corpus
#                                    in tests/fuzz/corpus/, and every finding is
#                                    kept in tests/fuzz/regressions/ to be fixed
#                                    and replayed from then on.
#   scripts/fuzz.sh --check SECONDS  build every target, replay its corpus and
#                                    regressions, and fuzz it for SECONDS more
#                                    without keeping anything (test.sh); a kept
#                                    input that fails turns the run red, a new
#                                    finding of the fresh search is reported.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-fuzz
targets=(road movetext notation edit json)

usage() {
  echo "usage: scripts/fuzz.sh TARGET SECONDS | --check SECONDS (targets: ${targets[*]})" >&2
  exit 2
}

configure() {
  if [ ! -f "$build/CMakeCache.txt" ]; then
    local generator=() launcher=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" "${launcher[@]}" \
      -DCORVANE_FUZZ=ON -DCORVANE_TESTS=OFF -DCORVANE_BENCH=OFF
  fi
}

# Seed directories of a target: its corpus and regressions, and for the
# targets that read whole game files the sample files too.
seeds() {
  local name=$1
  echo "$root/tests/fuzz/corpus/$name"
  echo "$root/tests/fuzz/regressions/$name"
  case $name in road|movetext|edit|json) echo "$root/samples" ;; esac
}

# Options every run shares: the token dictionary, inputs up to 8 KB (a few
# games; longer lines are reached by mutation), a slow input counts as a
# finding after 30 s.
common=(-dict="$root/tests/fuzz/corvane.dict" -max_len=8192 -timeout=30 -rss_limit_mb=2048 -print_final_stats=1)

# ASan's leak check stays on; the same options as the tests otherwise.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

[ $# -eq 2 ] || usage
configure

if [ "$1" = --check ]; then
  seconds=$2
  cmake --build "$build" --target fuzzers --parallel "$(nproc)"
  for name in "${targets[@]}"; do
    work=$(mktemp -d)
    mapfile -t dirs < <(seeds "$name")
    mkdir -p "${dirs[1]}"
    echo "== fuzz_$name: corpus and regressions"
    if ! "$build/bin/fuzz_$name" "${dirs[@]}" "${common[@]}" -runs=0 \
        -artifact_prefix="$work/" 2>"$work/log"; then
      tail -n 60 "$work/log" >&2
      echo "fuzz_$name failed on a kept input; the input is in $work/" >&2
      exit 1
    fi
    # A fresh search finds what nobody has seen yet: it is reported, with its
    # input, but does not turn the run red at random; keep the input in
    # tests/fuzz/regressions/ once it is fixed.
    echo "== fuzz_$name: ${seconds}s of fuzzing"
    if ! "$build/bin/fuzz_$name" "$work" "${dirs[@]}" "${common[@]}" -max_total_time="$seconds" \
        -artifact_prefix="$work/" 2>"$work/log"; then
      tail -n 60 "$work/log" >&2
      echo "NEW FINDING in fuzz_$name (not failing this run); the input is in $work/" >&2
      continue
    fi
    grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss)" "$work/log" || true
    rm -rf "$work"
  done
  exit 0
fi

name=${1#fuzz_}
seconds=$2
[[ " ${targets[*]} " == *" $name "* ]] || usage
cmake --build "$build" --target "fuzz_$name" --parallel "$(nproc)"
mapfile -t dirs < <(seeds "$name")
corpus=${dirs[0]}
regressions=${dirs[1]}
work=$build/corpus/$name   # the growing corpus of long runs, kept between them
mkdir -p "$work" "$regressions"
log=$build/fuzz-$name.log
echo "fuzz_$name for ${seconds}s; log in $log"
touch "$log.start"
# A long run uses a copy of the programs and libraries, so that builds made
# meanwhile do not change them under it.
bin=$build/run-$name
rm -rf "$bin" && cp -r "$build/bin" "$bin"
# Fork mode goes on after a finding, so a long run keeps every one of them.
LD_LIBRARY_PATH=$bin "$bin/fuzz_$name" "$work" "${dirs[@]}" "${common[@]}" -max_total_time="$seconds" \
  -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -artifact_prefix="$regressions/" >"$log" 2>&1 || true
# The committed corpus becomes the smallest set of inputs that reaches all
# the code reached so far: the crafted seeds (named) stay, found inputs
# (named by their SHA-1) are replaced by the set that merging chooses.
minimal=$(mktemp -d)
if LD_LIBRARY_PATH=$bin "$bin/fuzz_$name" -merge=1 "$minimal" "$corpus" "$work" "${common[@]}" >>"$log" 2>&1; then
  find "$corpus" -type f -regextype egrep -regex '.*/[0-9a-f]{40}' -delete
  cp -n "$minimal"/* "$corpus"/ 2>/dev/null || true
  # A crafted seed chosen again under its SHA-1 is there once.
  find "$corpus" -type f -regextype egrep -not -regex '.*/[0-9a-f]{40}' -exec sha1sum {} + |
    while read -r sum _; do rm -f "$corpus/$sum"; done
fi
rm -rf "$minimal"
grep -E "^#[0-9]+: cov" "$log" | tail -n 1 || true
new=$(find "$regressions" -type f -newer "$log.start" | wc -l)
echo "findings kept in $regressions: $(find "$regressions" -type f | wc -l) ($new new)"

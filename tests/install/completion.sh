#!/usr/bin/env bash
# The bash completion of corvane-cli against the corvane-cli it completes:
# every command, each command's options, the values of --format, --notation
# and --lang (the languages the program names), and file names.
#   completion.sh CORVANE_CLI SOURCE_DIR
set -uo pipefail
cli=$1 src=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=../../resources/completion/corvane-cli
source "$src/resources/completion/corvane-cli"

# complete WORD...: what TAB offers after the words, the last one being typed.
complete_words() {
  COMP_WORDS=("$cli" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _corvane_cli 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'
}

commands=$("$cli" --help | awk '/^Commands:/ { c = 1; next } /^[^ ]/ { c = 0 } c && /^  [a-z]/ { print $1 }' |
           LC_ALL=C sort | tr '\n' ' ')
[ -n "$commands" ] || fail "corvane-cli --help lists no command"
languages=$("$cli" play - --lang '?' </dev/null 2>&1 | sed -n "s/.*is not one of //p" | sed 's/, /\n/g' |
            LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
[ -n "$languages" ] || fail "corvane-cli names no language"

cd "$src/samples"
# Each case: the words typed | what must be offered.
while IFS='|' read -r words want; do
  [ -n "$words" ] || continue
  eval "set -- $words"
  got=$(complete_words "$@")
  [ "$got" = "$want" ] || fail "after '$words' offered '$got', not '$want'"
done <<EOT
""|--help --version ${commands% }
sc|scan
scan --|--json --time
verify x --|--game --json
export x --|--columnar --format --game --lang --notation
edit x --s|--save --save-as
export x --format ""|mov nic ntr pgn
play x --notation X|XYA XYN
export x --notation E|EDN
play x --lang ""|$languages
export x --lang Po|Polish Portuguese
edit x --move 3 ""|after before
edit x --move 3 before ""|
edit x --replace 2 mi|miniatures.txt mixed.txt
edit x --save-as classics.n|classics.nic classics.ntr
perft ""|
verify classics.n|classics.nic classics.ntr
play classics.pgn --game ""|
nosuchcommand --|
EOT
echo "completion: ok"

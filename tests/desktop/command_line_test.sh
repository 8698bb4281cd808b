#!/usr/bin/env bash
# The game's command line: --help and --version answer on standard output with status 0, or
# say in one line that they could not, with status 1; anything else gets the usage on standard
# error with status 2, the argument shown cut short and with its control bytes escaped. All of
# them answer with no display at all, so none of them reaches for one.
set -u
game=${1:?usage: command_line_test.sh GAME}
source "$(dirname "$0")/../lib/tally.sh"

usage=$'usage: crumlet-32 [--help | --version]\nA small falling-blocks game in one window; close the window to stop playing.\n  --help     show this help and exit\n  --version  show the version and exit'
# Each case: the arguments, the status, standard output, standard error.
cases=(
    "--help" 0 "$usage" ""
    "--version" 0 "Crumlet-32 1.0" ""
    "--bogus" 2 "" $'crumlet-32: unknown argument "--bogus"\n'"$usage"
    "-h" 2 "" $'crumlet-32: unknown argument "-h"\n'"$usage"
    "somefile" 2 "" $'crumlet-32: unknown argument "somefile"\n'"$usage"
    "--help --version" 2 "" $'crumlet-32: unknown argument "--version"\n'"$usage"
    "--version extra" 2 "" $'crumlet-32: unknown argument "extra"\n'"$usage"
)
for ((i = 0; i < ${#cases[@]}; i += 4)); do
    read -ra arguments <<<"${cases[i]}"
    status=0
    timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY "$game" "${arguments[@]}" \
        >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq "${cases[i + 1]}" ] ||
        fail "crumlet-32 ${cases[i]}: expected status ${cases[i + 1]}, saw $status"
    [ "$(cat "$work/out")" = "${cases[i + 2]}" ] ||
        fail "crumlet-32 ${cases[i]}: expected on standard output"$'\n'"${cases[i + 2]}"$'\n'"saw"$'\n'"$(cat "$work/out")"
    [ "$(cat "$work/err")" = "${cases[i + 3]}" ] ||
        fail "crumlet-32 ${cases[i]}: expected on standard error"$'\n'"${cases[i + 3]}"$'\n'"saw"$'\n'"$(cat "$work/err")"
done

# An answer that cannot be written is no answer.
for option in help version; do
    status=0
    timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY "$game" "--$option" >/dev/full 2>"$work/err" ||
        status=$?
    [ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "crumlet-32: cannot write the $option: No space left on device" ] ||
        fail "crumlet-32 --$option >/dev/full: expected status 1 and one line, saw $status: $(cat "$work/err")"
done

# Each case: the argument, how the message shows it.
long=$(printf 'x%.0s' $(seq 120000))
shown=(
    "$long" "$(printf 'x%.0s' $(seq 64))..."
    $'\e[2J\a"quoted"\\' '\x1b[2J\x07\x22quoted\x22\x5c'
)
for ((i = 0; i < ${#shown[@]}; i += 2)); do
    status=0
    timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY "$game" "${shown[i]}" >/dev/null 2>"$work/err" ||
        status=$?
    first=$(head -n1 "$work/err")
    [ "$status" -eq 2 ] && [ "$first" = "crumlet-32: unknown argument \"${shown[i + 1]}\"" ] ||
        fail "an argument of ${#shown[i]} bytes: expected status 2 and it shown as ${shown[i + 1]}, saw $status: ${first:0:200}"
done

[ "$failures" -eq 0 ] && echo "command line: --help, --version and the usage as expected"
exit $((failures > 0))

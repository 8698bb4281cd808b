#!/usr/bin/env bash
# The game's command line: --help and --version answer on standard output with status 0, and
# anything else gets the usage on standard error with status 2. All of them answer with no
# display at all, so none of them reaches for one.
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

[ "$failures" -eq 0 ] && echo "command line: --help, --version and the usage as expected"
exit $((failures > 0))

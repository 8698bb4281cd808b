#!/usr/bin/env bash
# Run by hand: kills weston at a random moment of the game's first 150 ms, ROUNDS times, and
# tallies how the game ended. Every end must be one line (it lost the compositor, or could not
# reach it yet) with status 1, within 1 s of the kill; anything else is printed.
#
#   tests/lib/with_xvfb.sh -s "-screen 0 1280x1280x24" tests/desktop/wayland_kill_stress.sh \
#       build/dev/app/crumlet-32 [ROUNDS]
set -u
game=${1:?usage: wayland_kill_stress.sh GAME [ROUNDS]}
rounds=${2:-100}
source "$(dirname "$0")/../lib/tally.sh"
source "$(dirname "$0")/../lib/weston.sh"
export LSAN_OPTIONS=suppressions=$(dirname "$0")/wayland_leaks.supp:print_suppressions=0
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; weston_stop; rm -rf "$work"' EXIT

lost='crumlet-32: lost the connection to the Wayland compositor "crumlet-test"'
unreached='crumlet-32: cannot reach the window system: cannot connect to the Wayland display "crumlet-test"'
declare -A seen=([lost]=0 [unreached]=0 [other]=0 [late]=0)
slowest=0
for round in $(seq "$rounds"); do
    weston_start 1
    delay_ms=$((RANDOM % 151))
    env --default-signal -u DISPLAY WAYLAND_DISPLAY=crumlet-test "$game" >"$work/out" \
        2>"$work/err" &
    pid=$!
    sleep "$(printf '0.%03d' "$delay_ms")"
    kill -KILL "$weston_pid"
    killed=$(date +%s%N)
    wait "$weston_pid" 2>/dev/null
    weston_pid=
    for _ in $(seq 500); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.002
    done
    ended_ms=$((($(date +%s%N) - killed) / 1000000))
    status=0
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid"
        status=hang
    fi
    wait "$pid" 2>/dev/null || [ "$status" = hang ] || status=$?
    pid=
    [ "$ended_ms" -gt "$slowest" ] && slowest=$ended_ms
    [ "$ended_ms" -gt 1000 ] && seen[late]=$((seen[late] + 1))
    if [ "$status" = 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -Fqx "$lost" "$work/err"; then
        seen[lost]=$((seen[lost] + 1))
    elif [ "$status" = 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
        grep -Fqx "$unreached" "$work/err"; then
        seen[unreached]=$((seen[unreached] + 1))
    else
        seen[other]=$((seen[other] + 1))
        fail "round $round, killed $delay_ms ms in: status $status, after $ended_ms ms: $(head -n5 "$work/err")"
    fi
done
echo "$rounds rounds: ${seen[lost]} lost the connection, ${seen[unreached]} could not reach it," \
    "${seen[other]} other, ${seen[late]} later than 1 s; slowest end $slowest ms after the kill"
exit $((failures > 0 || seen[late] > 0))

#!/usr/bin/env bash
# How the real game ends, under a bare X server of the test's own: a close request, also at once
# after the window shows and during a flood of keys, ends it with status 0; SIGTERM, SIGINT and
# SIGHUP end it promptly and cleanly with status 0, also in the middle of a flood of clicks from
# another program; another program destroying its window, the
# X server closing its connection (as xkill does) and the X server dying end it at once, with
# one line on standard error and status 1. Nothing may print an X error dump or hang.
set -u
[ -n "${CRUMLET_X_ISOLATED:-}" ] || exec "$(dirname "$0")/../lib/isolated.sh" "$0" "$@"
usage="usage: game_lifecycle_test.sh GAME SEND_WM_DELETE DESTROY_WINDOW XTEST_FLOOD \
OTHER_CLIENT_MESSAGES PUBLISH_XSETTINGS"
game=${1:?$usage}
send_wm_delete=${2:?$usage}
destroy_window=${3:?$usage}
xtest_flood=${4:?$usage}
other_client_messages=${5:?$usage}
publish_xsettings=${6:?$usage}

here=$(dirname "$0")
source "$here/../lib/xvfb.sh"
source "$here/../lib/x11_window.sh"
flood=
manager=
trap '[ -n "$flood" ] && kill "$flood" 2>/dev/null; [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
      [ -n "$manager" ] && kill "$manager" 2>/dev/null
      xvfb_stop; rm -rf "$work"' EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# expect_end CASE SECONDS STATUS STDERR_PATTERN: the game must end within SECONDS of $since,
# a bound that catches a hang on a loaded machine (tests/desktop/lifecycle_stress.sh measures
# how soon it really ends),
# with STATUS, and print exactly the lines the pattern (an extended regular expression for the
# whole of standard error, or "" for nothing) allows.
expect_end() {
    local case=$1 seconds=$2 expected=$3 pattern=$4
    local _
    for _ in $(seq $((seconds * 50))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.02
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$case: expected the game to end within $seconds s; it still runs"
        kill -9 "$pid"
        wait "$pid" 2>/dev/null
        pid=
        return
    fi
    local status=0
    wait "$pid" || status=$?
    pid=
    local took=$(($(now_ms) - since))
    [ "$status" -eq "$expected" ] ||
        fail "$case: expected status $expected, saw $status after $took ms: $(cat "$work/err")"
    local errors
    errors=$(cat "$work/err")
    if [ -z "$pattern" ]; then
        [ -z "$errors" ] || fail "$case: expected nothing on standard error, saw: $errors"
    else
        [ "$(wc -l <"$work/err")" -eq 1 ] && grep -Eqx "$pattern" <<<"$errors" ||
            fail "$case: expected one line like /$pattern/ on standard error, saw: $errors"
    fi
    echo "$case: status $status after $took ms"
}

xvfb_start || exit 1

x11_start "Crumlet-32 v1.0" "$game"
since=$(now_ms)
"$send_wm_delete" "$window"
expect_end "a close as soon as the window shows" 10 0 ""

x11_start "Crumlet-32 v1.0" "$game"
xdotool windowfocus --sync "$window"
keys=()
for _ in $(seq 100); do keys+=(Left Right Up Down space); done
xdotool key --delay 1 "${keys[@]}" &
flood=$!
sleep 0.3
kill -0 "$flood" 2>/dev/null || fail "the key flood was over before the close was sent"
since=$(now_ms)
"$send_wm_delete" "$window"
expect_end "a close during a flood of keys" 10 0 ""
kill "$flood" 2>/dev/null
wait "$flood" 2>/dev/null
flood=

# flood_running: whether the flood still sends (its process has not ended).
flood_running() {
    local state
    state=$(ps -o stat= -p "$flood" 2>/dev/null)
    [ -n "$state" ] && [[ $state != Z* ]]
}

# Another program floods the well with clicks through XTest, faster than any game can take them
# in, and goes on for minutes; a close or a signal in the middle must not wait for the flood to
# be played out or to stop: the game must end while the flood still goes on. The bound of 30 s
# only catches a hang, since a game that waited would run for as long as the flood: on a machine
# loaded many times over, the sanitized game can take seconds to read what came before a close.
for ending in close TERM; do
    x11_start "Crumlet-32 v1.0" "$game"
    xdotool mousemove --window "$window" 250 160
    mkfifo "$work/flood"
    "$xtest_flood" 10000000 >"$work/flood" &
    flood=$!
    read -r -t 10 line <"$work/flood" && [ "$line" = flooding ] || fail "the flood did not start"
    rm -f "$work/flood"
    sleep 0.3
    since=$(now_ms)
    if [ "$ending" = close ]; then
        "$send_wm_delete" "$window"
    else
        kill -s TERM "$pid"
    fi
    expect_end "a $ending during a flood of clicks from another program" 30 0 ""
    flood_running || fail "a $ending during a flood of clicks from another program: the flood \
was over before the game ended"
    kill "$flood" 2>/dev/null
    wait "$flood" 2>/dev/null
    flood=
done

# What another program sends the window ends nothing: a drag that offers a type by an atom that
# does not exist (SDL would ask the server its name, and Xlib's handler would end the game on
# the error) passes unseen; a window state that is not a list of atoms (SDL would read past its
# end) is refused with one line. A close then ends the game as ever.
for message in xdnd-enter bad-state; do
    x11_start "Crumlet-32 v1.0" "$game"
    "$other_client_messages" "$message" "$window"
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fail "$message: the game ended: $(cat "$work/err")"
    since=$(now_ms)
    "$send_wm_delete" "$window"
    if [ "$message" = xdnd-enter ]; then
        expect_end "a close after $message" 10 0 ""
    else
        expect_end "a close after $message" 10 0 "crumlet-32: ignored the window state \(_NET_WM_STATE\) \
that another program set: it is not a list of atoms"
    fi
done

# Each signal's default handling is given to the game, whatever the test's shell started it with.
for signal in TERM INT HUP; do
    x11_start "Crumlet-32 v1.0" env --default-signal="$signal" "$game"
    since=$(now_ms)
    kill -s "$signal" "$pid"
    expect_end "SIG$signal" 10 0 ""
done

# Started with an ignored hang-up (nohup) or interrupt (a background job), the game outlives
# them, as whoever started it meant.
for signal in HUP INT; do
    x11_start "Crumlet-32 v1.0" bash -c "trap '' $signal; exec \"\$0\"" "$game"
    kill -s "$signal" "$pid"
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fail "an ignored SIG$signal ended the game"
    since=$(now_ms)
    "$send_wm_delete" "$window"
    expect_end "a close after an ignored SIG$signal" 10 0 ""
done

# Started with standard input, output and error closed, under a settings manager whose bytes
# are cut short, the game has a line to write at the first click: it goes nowhere, and the
# game plays on rather than writing into whatever it opened first.
mkfifo "$work/manager"
"$publish_xsettings" --cut Net/DoubleClickTime=300 >"$work/manager" &
manager=$!
read -r -t 10 line <"$work/manager" && [ "$line" = ready ] || fail "the settings manager did not start"
rm -f "$work/manager"
x11_start "Crumlet-32 v1.0" bash -c 'exec "$0" <&- >&- 2>&-' "$game"
xdotool mousemove --window "$window" 250 160 click 1
sleep 0.5
since=$(now_ms)
"$send_wm_delete" "$window"
expect_end "a close with the standard descriptors closed" 10 0 ""
kill "$manager"
wait "$manager" 2>/dev/null
manager=

x11_start "Crumlet-32 v1.0" "$game"
since=$(now_ms)
"$destroy_window" "$window"
expect_end "the window destroyed by another program" 10 1 \
    "crumlet-32: the window was destroyed by another program"

lost="crumlet-32: lost the connection to the X server on display \"$DISPLAY\""
x11_start "Crumlet-32 v1.0" "$game"
since=$(now_ms)
xdotool windowkill "$window"
expect_end "the connection closed by the X server" 10 1 "$lost"

x11_start "Crumlet-32 v1.0" "$game"
since=$(now_ms)
kill -9 "$xvfb_pid"
expect_end "the X server killed" 10 1 "$lost"

[ "$failures" -eq 0 ] && echo "every way the game ends: as expected"
exit $((failures > 0))

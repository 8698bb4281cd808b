#!/usr/bin/env bash
# How the game ends on Wayland when it is asked to or its compositor fails it, under weston on
# the test's own bare X server: SIGINT and SIGHUP end it with status 0 and nothing on standard
# error, and an ending signal it was started with ignored stays ignored; the compositor killed
# during play, or in the first 150 ms of the game's start, ends it within a few seconds with
# one line and status 1, never a crash or a hang. Under weston's headless backend, with no seat
# at all, the game plays by its drop timer alone. A compositor that ends the connection with a
# protocol error, or offers no xdg_wm_base, gets one line naming what failed. Run on an X
# server of its own
# (tests/lib/with_xvfb.sh).
set -u
usage="usage: wayland_faults_test.sh GAME GRAB_WINDOW HEADLESS_MATCH FAULTY_COMPOSITOR"
game=${1:?$usage}
grab_window=${2:?$usage}
headless_match=${3:?$usage}
faulty_compositor=${4:?$usage}

source "$(dirname "$0")/../lib/x11_window.sh"
source "$(dirname "$0")/../lib/weston.sh"
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; weston_stop; rm -rf "$work"' EXIT

lost='crumlet-32: lost the connection to the Wayland compositor "crumlet-test"'
unreached='crumlet-32: cannot reach the window system: cannot connect to the Wayland display "crumlet-test"'

# expect_fault_end SECONDS WHAT LINES: the game must end within SECONDS of WHAT with status 1
# and exactly one line on standard error, matching the extended pattern LINES.
expect_fault_end() {
    local seconds=$1 what=$2 lines=$3 _ status=0
    for _ in $(seq $((seconds * 20))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$what: expected the game to end within $seconds s; it still runs"
        kill -9 "$pid"
    fi
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -Eqx "$lines" "$work/err" ||
        fail "$what: expected status 1 and one line, saw status $status and:
$(cat "$work/err")"
}

weston_start 1
for signal in INT HUP; do
    if game_start 1; then
        kill -"$signal" "$pid"
        expect_clean_end 10 "SIG$signal"
        [ -s "$work/err" ] && fail "SIG$signal: expected nothing on standard error, saw: $(cat "$work/err")"
    fi
done

# Started with SIGHUP ignored, as nohup starts it: a hang-up then leaves it playing, and SIGTERM,
# which the game always answers, ends it.
printf '#!/bin/sh\ntrap "" HUP\nexec %q\n' "$game" >"$work/ignoring-hup"
chmod +x "$work/ignoring-hup"
if game=$work/ignoring-hup game_start 1; then
    kill -HUP "$pid"
    sleep 1
    if kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid"
        expect_clean_end 10 "SIGTERM after an ignored SIGHUP"
    else
        fail "expected an inherited ignore of SIGHUP to be kept; the game ended: $(cat "$work/err")"
        wait "$pid"
        pid=
    fi
fi

# The compositor ends in an orderly way, or is killed outright.
for way in TERM KILL; do
    [ -n "$weston_pid" ] || weston_start 1
    if game_start 1; then
        kill -"$way" "$weston_pid"
        wait "$weston_pid" 2>/dev/null
        weston_pid=
        expect_fault_end 5 "weston ended by SIG$way during play" "$lost"
    fi
    weston_stop
done

# Killed while the game starts: before it connects the game cannot reach it, after it has
# lost it.
for delay in 0 0.03 0.06 0.1 0.15; do
    weston_start 1
    env -u DISPLAY WAYLAND_DISPLAY=crumlet-test "$game" >"$work/out" 2>"$work/err" &
    pid=$!
    sleep "$delay"
    kill -KILL "$weston_pid"
    wait "$weston_pid" 2>/dev/null
    weston_pid=
    expect_fault_end 5 "weston killed $delay s into the game's start" "$lost|$unreached"
done

# No seat: no keyboard and no pointer, and the game plays on, each drop of the piece a new
# picture attached to its window.
weston_start_headless
env -u DISPLAY WAYLAND_DISPLAY=crumlet-test WAYLAND_DEBUG=client "$game" >"$work/out" \
    2>"$work/err" &
pid=$!
sleep 4
if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    expect_clean_end 10 "SIGTERM under weston's headless backend"
    # Newer Wayland libraries name the queue and write # for @.
    frames=$(grep -Ec '^\[ *[0-9.:]+\] +(\{[^}]*\} +)?-> wl_surface[@#][0-9]+\.attach\(wl_buffer' \
        "$work/err")
    [ "$frames" -ge 4 ] ||
        fail "expected the game to show a drop of its piece every 800 ms without a seat, saw \
$frames pictures in 4 s"
    grep -Ev '^\[ *[0-9.:]+\] ' "$work/err" >"$work/errors"
    [ -s "$work/errors" ] && fail "expected nothing but the protocol's log on standard error \
without a seat, saw: $(cat "$work/errors")"
else
    fail "expected the game to play under weston's headless backend, it ended: $(tail -n5 "$work/err")"
fi
weston_stop

# Compositors that fail the game on purpose.
faulty=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; [ -n "$faulty" ] && kill "$faulty" 2>/dev/null
    weston_stop; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime-faulty
mkdir -m 0700 "$XDG_RUNTIME_DIR"
refused='crumlet-32: the Wayland compositor "faulty" ended the connection for a protocol error: '
refused+='wl_compositor error 0 \(wl_compositor[@#][0-9]+: error 0: this compositor refuses every client\)'
bare='crumlet-32: the Wayland compositor "faulty" offers no xdg_wm_base, which a window needs'
for mode in refuse bare; do
    "$faulty_compositor" "$mode" faulty &
    faulty=$!
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/faulty" ] && break
        sleep 0.05
    done
    env --default-signal -u DISPLAY WAYLAND_DISPLAY=faulty "$game" >"$work/out" 2>"$work/err" &
    pid=$!
    if [ "$mode" = refuse ]; then
        expect_fault_end 5 "a protocol error at the start" "$refused"
    else
        expect_fault_end 5 "a compositor without xdg_wm_base" "$bare"
    fi
    kill "$faulty"
    wait "$faulty" 2>/dev/null
    faulty=
done

[ "$failures" -eq 0 ] &&
    echo "Wayland faults: SIGINT, SIGHUP, an inherited ignore, the compositor gone in play and" \
        "in the start with one line, play without a seat, a protocol error and a missing global"
exit $((failures > 0))

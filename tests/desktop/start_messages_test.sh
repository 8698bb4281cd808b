#!/usr/bin/env bash
# What the real game says when it cannot reach a window system: the display it tried, by name,
# in one line and with status 1, never a fallback to drawing into memory and never a line of a
# library's own. SDL's offscreen driver is used only when asked for by name. Then a server that
# dies while the game starts, at a few moments: one line, status 1, no hang.
set -u
[ -n "${CRUMLET_X_ISOLATED:-}" ] || exec "$(dirname "$0")/../lib/isolated.sh" "$0" "$@"
game=${1:?usage: start_messages_test.sh GAME}

here=$(dirname "$0")
source "$here/../lib/xvfb.sh"
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; xvfb_stop; xvfb_release_display; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

reach="crumlet-32: cannot reach the window system"
mkdir "$work/runtime"
long=$(printf 'w%.0s' $(seq 300))
# Each case: what it is; the environment (after every display variable is unset); the one line
# expected on standard error.
cases=(
    "nothing set" ""
    "$reach: no display is set (DISPLAY for X11, WAYLAND_DISPLAY for Wayland)"
    "an X server nobody runs" "DISPLAY=:999"
    "$reach: cannot open display \":999\""
    "a garbage DISPLAY" "DISPLAY=not-a-display"
    "$reach: cannot open display \"not-a-display\""
    "a TCP display that refuses" "DISPLAY=127.0.0.1:59"
    "$reach: cannot open display \"127.0.0.1:59\""
    "a Wayland display nobody runs" "WAYLAND_DISPLAY=wayland-59 XDG_RUNTIME_DIR=$work/runtime"
    "$reach: cannot connect to the Wayland display \"wayland-59\""
    "a Wayland display without XDG_RUNTIME_DIR" "WAYLAND_DISPLAY=wayland-59"
    "$reach: cannot connect to the Wayland display \"wayland-59\" (XDG_RUNTIME_DIR is not set)"
    "neither display reachable" "DISPLAY=:999 WAYLAND_DISPLAY=wayland-59 XDG_RUNTIME_DIR=$work/runtime"
    "$reach: cannot open display \":999\"; cannot connect to the Wayland display \"wayland-59\""
    "a driver asked for by name that cannot run" "SDL_VIDEODRIVER=x11 DISPLAY=:999"
    "$reach with SDL_VIDEODRIVER \"x11\", DISPLAY \":999\": x11 not available"
    "a Wayland display too long for a socket" "WAYLAND_DISPLAY=$long XDG_RUNTIME_DIR=$work/runtime"
    "$reach: cannot connect to the Wayland display \"$long\" (its socket path is longer than 107 bytes)"
    "drivers by name, Wayland without XDG_RUNTIME_DIR" "SDL_VIDEODRIVER=wayland,x11 DISPLAY=:999 WAYLAND_DISPLAY=wayland-59"
    "$reach with SDL_VIDEODRIVER \"wayland,x11\", DISPLAY \":999\", WAYLAND_DISPLAY \"wayland-59\": x11 not available"
)
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
    name=${cases[i]}
    read -ra settings <<<"${cases[i + 1]}"
    expected=${cases[i + 2]}
    status=0
    timeout 10 "${bare[@]}" "${settings[@]}" "$game" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$name: expected status 1, saw $status"
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -Fqx -- "$expected" "$work/err" ||
        fail "$name: expected the one line"$'\n'"$expected"$'\n'"saw"$'\n'"$(cat "$work/err")"
done

# Asked for by name, the offscreen driver runs the game unseen until it is told to stop.
"${bare[@]}" SDL_VIDEODRIVER=offscreen "$game" >"$work/out" 2>"$work/err" &
pid=$!
sleep 1
if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] && [ ! -s "$work/err" ] ||
        fail "offscreen by name: expected a quiet end with status 0, saw $status: $(cat "$work/err")"
else
    fail "offscreen by name: expected the game to run, it ended: $(cat "$work/err")"
fi
pid=

# Drivers by name, Wayland's unreachable and X11's running: the game plays on X11 without a word
# from the Wayland library. With no session bus it starts none: nothing that it leaves behind
# carries its environment.
xvfb_start || exit 1
mark=crumlet-start-messages-$$
"${bare[@]}" -u DBUS_SESSION_BUS_ADDRESS SDL_VIDEODRIVER=wayland,x11 DISPLAY="$DISPLAY" \
    WAYLAND_DISPLAY=wayland-59 CRUMLET_TEST_MARK=$mark "$game" >"$work/out" 2>"$work/err" &
pid=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Crumlet-32 v1.0$' >/dev/null ||
    fail "drivers by name: expected the window on X11, saw: $(cat "$work/err")"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] && [ ! -s "$work/err" ] ||
    fail "drivers by name: expected a quiet end with status 0, saw $status: $(cat "$work/err")"
sleep 0.5
left=$(grep -l "CRUMLET_TEST_MARK=$mark" /proc/[0-9]*/environ 2>/dev/null |
    sed 's|/proc/\([0-9]*\)/environ|\1|' | xargs -r ps -o pid=,args= -p)
[ -z "$left" ] || fail "the game left processes running: $left"
xvfb_stop
xvfb_release_display

# The server dies after the game was started: before it connects, or while it opens its window.
lines="crumlet-32: (cannot reach the window system: cannot open display \"[^\"]+\"|lost the \
connection to the X server on display \"[^\"]+\")"
for delay in 0 0.05 0.1 0.2 0.3; do
    xvfb_start || exit 1
    "$game" >"$work/out" 2>"$work/err" &
    pid=$!
    sleep "$delay"
    xvfb_kill_holding_display
    status=0
    for _ in $(seq 500); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.02
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "server killed ${delay} s into start-up: the game still runs 10 s later; its sockets:
$(ss -xp 2>&1 | grep "pid=$pid," || echo none)
the X servers now running: $(pgrep -a Xvfb | tr '\n' ';')"
        kill -9 "$pid"
    fi
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -Eqx "$lines" "$work/err" ||
        fail "server killed ${delay} s into start-up: expected status 1 and one line, saw $status: \
$(cat "$work/err")"
    xvfb_release_display
done

[ "$failures" -eq 0 ] && echo "start-up messages: every display named, offscreen only by name"
exit $((failures > 0))

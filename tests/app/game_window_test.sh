#!/usr/bin/env bash
# The game as a user meets it: the real executable under a bare X server, its window as the
# X server sees it, a few seconds of play by keyboard and mouse, and a close that ends it at
# once. Then the same executable with no display at all, which must say so and fail.
# Run under xvfb-run.
set -u
game=${1:?usage: game_window_test.sh CRUMLET-32 SEND_WM_DELETE}
send_wm_delete=${2:?usage: game_window_test.sh CRUMLET-32 SEND_WM_DELETE}

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

"$game" >"$work/out" 2>"$work/err" &
pid=$!

window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Crumlet-32 v1\.0$' | head -n1)
if [ -z "$window" ]; then
    echo "FAIL: the game's window never appeared"
    cat "$work/err"
    exit 1
fi

info=$(xwininfo -id "$window")
grep -q 'Width: 353$' <<<"$info" || fail "the client area is not 353 wide: $info"
grep -q 'Height: 412$' <<<"$info" || fail "the client area is not 412 high: $info"
screen=$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r screen_width screen_height <<<"$screen"
x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
[ "$x" -eq $(((screen_width - 353) / 2)) ] && [ "$y" -eq $(((screen_height - 412) / 2)) ] ||
    fail "the window is not centred on the $screen screen: it is at $x,$y"

props=$(xprop -id "$window" WM_CLASS WM_NORMAL_HINTS _NET_WM_ICON)
grep -q 'WM_CLASS(STRING) = .*"Crumlet-32"' <<<"$props" || fail "window class: $props"
grep -q 'program specified minimum size: 353 by 412' <<<"$props" &&
    grep -q 'program specified maximum size: 353 by 412' <<<"$props" ||
    fail "the window can be resized: $props"
grep -q '_NET_WM_ICON(CARDINAL) = ' <<<"$props" || fail "the window has no icon"

# Steer, drop, click the well and let the timer drop pieces for a while.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Left Left Up space Right shift+Down ctrl+Down alt+Down Prior Home
xdotool mousemove --window "$window" 250 100 click 1 click --repeat 2 1
xdotool key --delay 30 Down Down Down Down Down Down Down Down Down Down Down Down
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the game ended while it was being played: $(cat "$work/err")"

"$send_wm_delete" "$window" || fail "could not send WM_DELETE_WINDOW"
for _ in $(seq 10); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    fail "the game was still running a second after its window was closed"
else
    wait "$pid" || fail "the game exited with status $?: $(cat "$work/err")"
fi
[ -s "$work/out" ] && fail "the game wrote to standard output: $(cat "$work/out")"

# Without a display the game cannot show itself; it must say why and fail, not run unseen.
env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$game" >/dev/null 2>"$work/err"
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] ||
    fail "with no display the game exited with status $status"
grep -q '^crumlet-32: cannot reach the window system' "$work/err" ||
    fail "with no display the game did not say why: $(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "game window: size, place, class, icon, play, close and no display as expected"
exit $((failures > 0))

#!/usr/bin/env bash
# Plays the real game for a moment as a user would meet it, under a bare X server: its window's
# caption, class, icon, fixed size and place as the X server sees them, a Left key that moves the
# falling piece one cell on screen, a few seconds of play by keyboard and mouse, and a close that
# ends the process at once. Then the same executable with no display at all, which must say so
# and fail. Run on an X server of its own (tests/lib/with_xvfb.sh).
set -u
usage="usage: game_window_test.sh GAME GRAB_WINDOW PIECE_SHIFT SEND_WM_DELETE WELL_BACKGROUND.bmp"
game=${1:?$usage}
grab_window=${2:?$usage}
piece_shift=${3:?$usage}
send_wm_delete=${4:?$usage}
background=${5:?$usage}

source "$(dirname "$0")/../lib/x11_window.sh"

x11_start "Crumlet-32 v1.0" "$game"

props=$(xprop -id "$window" WM_NAME _NET_WM_NAME WM_CLASS WM_NORMAL_HINTS _NET_WM_ICON)
grep -q '^WM_NAME(.*) = "Crumlet-32 v1.0"$' <<<"$props" ||
    fail "expected WM_NAME \"Crumlet-32 v1.0\", saw: $(grep '^WM_NAME' <<<"$props")"
grep -q '^_NET_WM_NAME(.*) = "Crumlet-32 v1.0"$' <<<"$props" ||
    fail "expected _NET_WM_NAME \"Crumlet-32 v1.0\", saw: $(grep '^_NET_WM_NAME' <<<"$props")"
grep -q '^WM_CLASS(.*) = ".*", "Crumlet-32"$' <<<"$props" ||
    fail "expected the window class \"Crumlet-32\", saw: $(grep '^WM_CLASS' <<<"$props")"
grep -q 'program specified minimum size: 353 by 412' <<<"$props" &&
    grep -q 'program specified maximum size: 353 by 412' <<<"$props" ||
    fail "expected a minimum and maximum size of 353 by 412, so the window cannot be resized; saw:
$(sed -n '/^WM_NORMAL_HINTS/,/^_NET_WM_ICON/p' <<<"$props")"
grep -q '^_NET_WM_ICON(CARDINAL) = ' <<<"$props" || fail "expected the window to carry an icon"

info=$(xwininfo -id "$window")
width=$(awk '/^ *Width:/ {print $2}' <<<"$info")
height=$(awk '/^ *Height:/ {print $2}' <<<"$info")
[ "$width" = 353 ] && [ "$height" = 412 ] ||
    fail "expected a client area of 353 x 412, saw $width x $height"
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2}
    END {print w, h}')
x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
[ "$x" -eq $(((screen_width - 353) / 2)) ] && [ "$y" -eq $(((screen_height - 412) / 2)) ] ||
    fail "expected the window centred on the $screen_width x $screen_height screen, saw it at $x,$y"

# The well, PBWell, in client coordinates.
grab_well() { "$grab_window" "$window" 155 8 190 320 "$1"; }

# The first paint may still be on its way when the window is mapped.
piece_showing=
for _ in $(seq 20); do
    grab_well "$work/before.ppm" || break
    if "$piece_shift" "$background" "$work/before.ppm" "$work/before.ppm" >/dev/null 2>&1; then
        piece_showing=yes
        break
    fi
    sleep 0.05
done
[ -n "$piece_showing" ] || fail "expected the well to show a falling piece within a second, saw: \
$("$piece_shift" "$background" "$work/before.ppm" "$work/before.ppm" 2>&1)"

# The drop timer ticks every 800 ms and may move the piece down while the key is on its way, so
# the grabs go on until the piece stands one column to the left, whatever rows it fell.
if [ -n "$piece_showing" ]; then
    expect_left_key grab_well "$piece_shift" "$background" xdotool key --window "$window" Left
fi

# Steer, drop, click the well and let the timer drop pieces for a while.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Left Left Up space Right shift+Down ctrl+Down alt+Down Prior Home
xdotool mousemove --window "$window" 250 100 click 1 click --repeat 2 1
xdotool key --delay 30 Down Down Down Down Down Down Down Down Down Down Down Down
sleep 2
kill -0 "$pid" 2>/dev/null ||
    fail "expected the game to keep running while it was played; it ended: $(cat "$work/err")"

# No window manager holds the window to its fixed size here, so another program can resize it,
# and the window asks for its own size back. SDL makes the window surface anew, blank, each
# time, and the game must paint all of it again. The title picture is painted only when the
# whole window is, so it shows whether that happened.
grab_title() { "$grab_window" "$window" 8 6 141 70 "$1"; }
grab_title "$work/title.ppm" || fail "could not grab the title picture"
for size in 400x450 353x412; do
    xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}" ||
        fail "could not resize the window to $size"
    repainted=
    for _ in $(seq 40); do
        sleep 0.05
        if grab_title "$work/resized.ppm" && cmp -s "$work/title.ppm" "$work/resized.ppm"; then
            repainted=yes
            break
        fi
    done
    [ -n "$repainted" ] ||
        fail "expected the whole window painted again after it was resized to $size; the title is gone"
done
kill -0 "$pid" 2>/dev/null ||
    fail "expected the game to keep running after its window was resized; it ended: $(cat "$work/err")"

x11_close "$send_wm_delete" 10

[ -s "$work/out" ] && fail "expected nothing on standard output, saw: $(cat "$work/out")"

# Without a display the game cannot show itself; it must say why and fail, not run unseen.
env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$game" >/dev/null 2>"$work/err"
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] ||
    fail "expected the game to fail with no display, saw exit status $status"
grep -q '^crumlet-32: cannot reach the window system' "$work/err" ||
    fail "expected the game to say it cannot reach the window system, saw: $(cat "$work/err")"

[ "$failures" -eq 0 ] &&
    echo "game window: caption, class, icon, size, place, Left key, play, resizing, close and" \
        "no display all as expected"
exit $((failures > 0))

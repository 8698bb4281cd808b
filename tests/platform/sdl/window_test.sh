#!/usr/bin/env bash
# Drives the probe program's real window from outside, as a user and a window manager would:
# its size, caption, class and fixed size as the X server sees them, a key and a click, and a
# close that must end the process within a second. Run on an X server of its own
# (tests/lib/with_xvfb.sh).
set -u
probe=${1:?usage: window_test.sh PROBE SEND_WM_DELETE}
send_wm_delete=${2:?usage: window_test.sh PROBE SEND_WM_DELETE}

source "$(dirname "$0")/../../lib/x11_window.sh"

x11_start "Probe Window" "$probe"

info=$(xwininfo -id "$window")
grep -q 'Width: 120$' <<<"$info" || fail "the client area is not 120 wide: $info"
grep -q 'Height: 90$' <<<"$info" || fail "the client area is not 90 high: $info"
screen=$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r screen_width screen_height <<<"$screen"
x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
[ "$x" -eq $(((screen_width - 120) / 2)) ] && [ "$y" -eq $(((screen_height - 90) / 2)) ] ||
    fail "the window is not centred on the $screen screen: it is at $x,$y"

props=$(xprop -id "$window" WM_NAME WM_CLASS WM_NORMAL_HINTS _MOTIF_WM_HINTS)
grep -q 'WM_NAME(.*) = "Probe Window"' <<<"$props" || fail "caption: $props"
grep -q 'WM_CLASS(STRING) = .*"Crumlet Probe"' <<<"$props" || fail "window class: $props"
grep -q 'program specified minimum size: 120 by 90' <<<"$props" &&
    grep -q 'program specified maximum size: 120 by 90' <<<"$props" ||
    fail "the window can be resized: $props"
# A dialog frame: move and close only (functions 0x24), border, title and menu (0x1a).
grep -q '_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x1a, 0x0, 0x0' <<<"$props" ||
    fail "the window does not ask for a dialog frame: $props"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Left shift+Down alt+space
# F5 by its key code (71): newer keyboard tables put F5 at a level that xdotool reaches with
# Alt held, and the key alone is what is tried here.
xdotool key --clearmodifiers Up Right Prior Next End Home a 7 71 Escape Return Tab BackSpace
xdotool mousemove --window "$window" 30 30 click 1
# A press inside the box released outside it is no click.
xdotool mousemove --window "$window" 30 30 mousedown 1 mousemove --window "$window" 100 80 mouseup 1
sleep 0.5

x11_close "$send_wm_delete" 10

# The modifier keys arrive as key-downs of their own, as they do for any form.
expected=$'key 37\nkey 16 shift\nkey 40 shift\nkey 18 alt\nkey 32 alt'
expected+=$'\nkey 38\nkey 39\nkey 33\nkey 34\nkey 35\nkey 36\nkey 65\nkey 55\nkey 116'
expected+=$'\nkey 27\nkey 13\nkey 9\nkey 8\nclick\nclosed'
got=$(cat "$work/out")
[ "$got" = "$expected" ] || fail "the probe reported"$'\n'"$got"$'\n'"instead of"$'\n'"$expected"

[ "$failures" -eq 0 ] && echo "window: size, caption, class, fixed size, key, click and close all as expected"
exit $((failures > 0))

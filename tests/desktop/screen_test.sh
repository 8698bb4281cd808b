#!/usr/bin/env bash
# Starts the real game on one bare X screen and checks what it shows there. BITS says how many
# top bits of each channel must equal the headless backend's picture of the same moment (8 on
# 24 and 30 bits, 565 on 16, 555 on 15); "none" means the screen has too few colours, and the
# game must say so in one line and fail. SCALE (1 unless given) is the scale the game must take
# for the screen's density. With SCREEN, DISPLAY names that screen of the server, and the window
# must open there. The window stands in the middle of the screen, or, on a screen smaller than
# the window, at the top-left corner, so its title bar and the top of the well can be reached.
# Run under an X server of its own (tests/lib/with_xvfb.sh).
set -u
usage="usage: screen_test.sh GAME GRAB_WINDOW HEADLESS_MATCH SEND_WM_DELETE BITS [SCALE [SCREEN]]"
game=${1:?$usage}
grab_window=${2:?$usage}
headless_match=${3:?$usage}
send_wm_delete=${4:?$usage}
bits=${5:?$usage}
scale=${6:-1}
[ $# -ge 7 ] && export DISPLAY="${DISPLAY%.*}.$7"

source "$(dirname "$0")/../lib/x11_window.sh"

# The screen that DISPLAY names.
read -r screen_width screen_height depth < <(xwininfo -root | awk '/^ *Width:/ {w=$2}
    /^ *Height:/ {h=$2} /^ *Depth:/ {d=$2} END {print w, h, d}')
width=$((353 * scale))
height=$((412 * scale))

if [ "$bits" = none ]; then
    timeout 10 "$game" >/dev/null 2>"$work/err"
    status=$?
    [ "$status" -ne 0 ] && [ "$status" -ne 124 ] ||
        fail "expected the game to fail on a screen of $depth bits, saw status $status"
    # The sanitizers' own report of suppressed leaks may follow the game's line.
    [ "$(grep -c '^crumlet-32: ' "$work/err")" -eq 1 ] &&
        grep -q '^crumlet-32: .*needs a screen of 15 bits or more$' "$work/err" ||
        fail "expected one line saying the game needs 15 bits or more, saw: $(cat "$work/err")"
    [ "$failures" -eq 0 ] && echo "a screen of $depth bits: the game says it needs 15 or more"
    exit $((failures > 0))
fi

x11_start "Crumlet-32 v1.0" "$game"
info=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
grep -q "Width: $width\$" <<<"$info" && grep -q "Height: $height\$" <<<"$info" ||
    fail "expected a window of $width x $height at scale $scale, saw: $info"
# With no window manager, the game's window is a child of the screen's root.
xwininfo -root -children | grep -q "^ *$(printf '0x%x' "$window") " ||
    fail "expected the window on the screen that DISPLAY $DISPLAY names"

if [ "$screen_width" -lt "$width" ] || [ "$screen_height" -lt "$height" ]; then
    [ "$x" -eq 0 ] && [ "$y" -eq 0 ] ||
        fail "expected the window at the top-left corner of the $screen_width x $screen_height \
screen, saw it at $x,$y"
else
    [ "$x" -eq $(((screen_width - width) / 2)) ] && [ "$y" -eq $(((screen_height - height) / 2)) ] ||
        fail "expected the window centred on the $screen_width x $screen_height screen, saw $x,$y"
    # The first paint may still be on its way when the window is mapped.
    match=
    for _ in $(seq 20); do
        "$grab_window" "$window" 0 0 "$width" "$height" "$work/window.ppm" || break
        match=$("$headless_match" "$work/window.ppm" "$scale" "$bits")
        [[ $match == "at 0 0 "* ]] && break
        sleep 0.1
    done
    [[ $match == "at 0 0 "* ]] ||
        fail "expected the window on the $depth-bit screen to keep the top $bits bits of the \
headless picture, saw: $match"
fi

x11_close "$send_wm_delete" 10

[ "$failures" -eq 0 ] &&
    echo "a $screen_width x $screen_height screen of $depth bits: placed at $x,$y${match:+, $match}"
exit $((failures > 0))

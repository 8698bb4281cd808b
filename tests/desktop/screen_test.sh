#!/usr/bin/env bash
# Starts the real game on one bare X screen and checks what it shows there. BITS says how many
# top bits of each channel must equal the headless backend's picture of the same moment (8 on
# 24 and 30 bits, 565 on 16, 555 on 15); "none" means the screen has too few colours, and the
# game must say so in one line and fail. On a screen smaller than the window the window stands
# at the top-left corner, so its title bar and the top of the well can be reached. Run under
# an X server of its own (tests/lib/with_xvfb.sh).
set -u
usage="usage: screen_test.sh GAME GRAB_WINDOW HEADLESS_MATCH SEND_WM_DELETE BITS"
game=${1:?$usage}
grab_window=${2:?$usage}
headless_match=${3:?$usage}
send_wm_delete=${4:?$usage}
bits=${5:?$usage}

source "$(dirname "$0")/../lib/x11_window.sh"

read -r screen_width screen_height depth < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x")}
    /depth of root window:/ {print d[1], d[2], $5}')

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

if [ "$screen_width" -lt 353 ] || [ "$screen_height" -lt 412 ]; then
    [ "$x" -eq 0 ] && [ "$y" -eq 0 ] ||
        fail "expected the window at the top-left corner of the $screen_width x $screen_height \
screen, saw it at $x,$y"
else
    [ "$x" -eq $(((screen_width - 353) / 2)) ] && [ "$y" -eq $(((screen_height - 412) / 2)) ] ||
        fail "expected the window centred on the $screen_width x $screen_height screen, saw $x,$y"
    # The first paint may still be on its way when the window is mapped.
    match=
    for _ in $(seq 20); do
        "$grab_window" "$window" 0 0 353 412 "$work/window.ppm" || break
        match=$("$headless_match" "$work/window.ppm" 1 "$bits")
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

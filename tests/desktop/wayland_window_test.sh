#!/usr/bin/env bash
# Plays the real game under a Wayland compositor with no X11 to fall back on: weston runs on the
# test's own bare X server (its headless output has no input devices), the game sees only
# WAYLAND_DISPLAY. At scale 1 and 2 the window must show pixel for pixel what the headless
# backend draws for the same moment of the game, at scale 2 as sharp 2 x 2 blocks; at scale 1 a
# Left key and a click on the well must move the piece on screen, and the close box must end the
# game with status 0 and nothing on standard error; at scale 2 SIGTERM must end it the same way.
# Run on an X server of its own (tests/lib/with_xvfb.sh).
set -u
usage="usage: wayland_window_test.sh GAME GRAB_WINDOW PIECE_SHIFT HEADLESS_MATCH WELL_BACKGROUND.bmp"
game=${1:?$usage}
grab_window=${2:?$usage}
piece_shift=${3:?$usage}
headless_match=${4:?$usage}
background=${5:?$usage}

source "$(dirname "$0")/../lib/x11_window.sh"
source "$(dirname "$0")/../lib/weston.sh"
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; weston_stop; rm -rf "$work"' EXIT

# The well, PBWell, in weston's X window at scale 1.
grab_well() { "$grab_window" "$compositor" $((left + 155)) $((top + 8)) 190 320 "$1"; }

# A click on the well makes the game weston's active window, as a person's click would: weston
# did not always give the new window the keyboard by itself under load. The click drops the piece a
# row, as the drop timer may while the key is on its way; only the column counts.
press_left_in_game() {
    xdotool mousemove --window "$compositor" $((left + 250)) $((top + 300)) click 1 \
        mousemove --window "$compositor" $((output_width / 2)) 4 key --clearmodifiers Left
}

check_left_key() {
    xdotool windowfocus --sync "$compositor"
    expect_left_key grab_well "$piece_shift" "$background" press_left_in_game
}

# A click drops the piece a row, as the drop timer does every 800 ms. In t ms the timer drops it
# t / 800 + 1 rows at most, so a piece that has fallen further has taken a click's drop. Six
# clicks far enough apart never make a double click; the pointer then leaves the well, as weston
# draws it into the picture. A piece that lands meanwhile gives way to a new one at the top,
# which is tried again.
check_click() {
    local x _ move= clicks=()
    for x in 200 220 240 260 280 300; do
        clicks+=(mousemove --window "$compositor" $((left + x)) $((top + 100)) click 1)
    done
    now_ms() { echo $(($(date +%s%N) / 1000000)); }
    for _ in 1 2 3; do
        local since
        since=$(now_ms)
        grab_well "$work/before.ppm"
        xdotool "${clicks[@]}" mousemove --window "$compositor" $((output_width / 2)) 4
        while [ $(($(now_ms) - since)) -lt 10000 ]; do
            sleep 0.05
            grab_well "$work/after.ppm" || continue
            move=$("$piece_shift" "$background" "$work/before.ppm" "$work/after.ppm" 2>&1)
            if [[ $move =~ ^moved\ 0\ ([0-9]+)$ ]] &&
                [ $((BASH_REMATCH[1] / 16)) -gt $((($(now_ms) - since) / 800 + 1)) ]; then
                return
            fi
            [[ $move =~ moved\ (by\ )?-?[0-9]+\ -[0-9]+ ]] && break
        done
    done
    fail "expected clicks on the well to drop the piece faster than the drop timer does, saw: \
${move:-nothing}"
}

# The close box sits at the right end of the title bar that the decorations draw above the
# client area.
close_by_close_box() {
    xdotool mousemove --window "$compositor" $((left + 353 - 12)) $((top - 12)) click 1
    expect_clean_end 10 "a click on its close box"
}

weston_start 1
if game_start 1; then
    check_left_key
    check_click
    close_by_close_box
    [ -s "$work/err" ] && fail "expected nothing on standard error, saw: $(cat "$work/err")"
    [ -s "$work/out" ] && fail "expected nothing on standard output, saw: $(cat "$work/out")"
fi
weston_stop

weston_start 2
# weston's X11 input does not map the pointer to its doubled output one for one, so the close
# box is tried at scale 1 only; here the game is asked to end as a session would.
if game_start 2; then
    kill -TERM "$pid"
    expect_clean_end 10 "SIGTERM"
    [ -s "$work/err" ] && fail "expected nothing on standard error at scale 2, saw: $(cat "$work/err")"
fi
weston_stop

[ "$failures" -eq 0 ] &&
    echo "Wayland: the window as the headless game draws it at scale 1 and 2, Left key, click," \
        "close box with status 0, SIGTERM with status 0"
exit $((failures > 0))

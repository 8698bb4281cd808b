#!/usr/bin/env bash
# Plays the real game under a Wayland compositor with no X11 to fall back on: weston runs on the
# test's own bare X server (its headless output has no input devices), the game sees only
# WAYLAND_DISPLAY. weston draws no title bars, so the game draws its own. At scale 1 and 2 the
# window must show pixel for pixel what the headless backend draws for the same moment of the
# game, at scale 2 as sharp 2 x 2 blocks, with the title bar and its caption above it as the
# window draws the bar at that scale; the close box must end the game with status 0 and nothing
# on standard error. At scale 1 a Left key and a click on the well must move the piece on
# screen and the bar must then show the focus; at scale 2 a drag on the bar must move the window
# and SIGTERM must end the game as the close box does. Run on an X server of its own
# (tests/lib/with_xvfb.sh, a screen of 1280 x 1280).
set -u
usage="usage: wayland_window_test.sh GAME GRAB_WINDOW PIECE_SHIFT HEADLESS_MATCH TITLE_BAR \
WELL_BACKGROUND.bmp"
game=${1:?$usage}
grab_window=${2:?$usage}
piece_shift=${3:?$usage}
headless_match=${4:?$usage}
title_bar=${5:?$usage}
background=${6:?$usage}
caption="Crumlet-32 v1.0"

source "$(dirname "$0")/../lib/x11_window.sh"
source "$(dirname "$0")/../lib/weston.sh"
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null
    weston_stop; rm -rf "$work"' EXIT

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
# draws it into the picture. A piece that lands meanwhile gives way to a new one at the top: the
# grab that shows it is where the next try begins, with the most of the well still to fall.
check_click() {
    local x _ try move= clicks=() since= landed= grabbed
    for x in 200 220 240 260 280 300; do
        clicks+=(mousemove --window "$compositor" $((left + x)) $((top + 100)) click 1)
    done
    now_ms() { echo $(($(date +%s%N) / 1000000)); }
    for try in 1 2 3 4 5; do
        if [ -z "$landed" ]; then
            since=$(now_ms)
            grab_well "$work/before.ppm"
        fi
        landed=
        xdotool "${clicks[@]}" mousemove --window "$compositor" $((output_width / 2)) 4
        while [ $(($(now_ms) - since)) -lt 10000 ]; do
            sleep 0.05
            grabbed=$(now_ms)
            grab_well "$work/after.ppm" || continue
            move=$("$piece_shift" "$background" "$work/before.ppm" "$work/after.ppm" 2>&1)
            if [[ $move =~ ^moved\ 0\ ([0-9]+)$ ]] &&
                [ $((BASH_REMATCH[1] / 16)) -gt $((($(now_ms) - since) / 800 + 1)) ]; then
                return
            fi
            if [[ $move =~ moved\ (by\ )?-?[0-9]+\ -[0-9]+ ]]; then
                landed=yes
                since=$grabbed
                mv "$work/after.ppm" "$work/before.ppm"
                break
            fi
        done
        step "clicks on the well, try $try: ${move:-nothing}"
    done
    fail "expected clicks on the well to drop the piece faster than the drop timer does, saw: \
${move:-nothing}"
}

# point_at X Y: the xdotool steps that put weston's pointer at (X, Y) of its X window. weston's
# X11 input follows the X pointer by its moves from where it last entered the window, and at
# scale 2 it can lose that place at its start; so the pointer leaves the window (beyond it on
# the 1280 x 1280 screen), enters it afresh at its corner and moves from there.
point_at() {
    echo mousemove 1279 1279 sleep 0.1 mousemove --window "$compositor" 0 0 sleep 0.1 \
        mousemove --window "$compositor" "$1" "$2"
}

# check_title_bar SCALE [LOOK]: weston must show the game's own title bar just above the window,
# with its caption, as the window draws it at that scale, in either look or the one named.
check_title_bar() {
    local scale=$1 look=${2:-} seen
    "$grab_window" "$compositor" 0 0 $((output_width * scale)) $((output_height * scale)) \
        "$work/screen.ppm"
    seen=$("$title_bar" "$work/screen.ppm" "$left" "$top" "$scale" 353 "$caption" 2>&1)
    [[ $seen == active || $seen == inactive ]] && [[ -z $look || $seen == "$look" ]] ||
        fail "expected the title bar \"$caption\" ${look:+in its $look look }above the window \
at scale $scale, saw: $seen"
}

# A drag on the title bar moves the window with the pointer: up and to the right, so that the
# whole window stays in weston's output. The game runs with its protocol traced, so that the
# pointer moves only once the game has asked weston to move the window, as a person's hand would
# wait for the window to follow. How far it goes is weston's: under load its X11 input at scale 2
# can miss part of the pointer's way, so the window must have moved that way, by however much.
# The window is found by all of it but the well and the preview, as a slow machine may have
# landed the first piece by then.
check_move() {
    local scale=$1 was_left=$left was_top=$top _ match=
    xdotool $(point_at $((left + 100 * scale)) $((top - 10 * scale))) mousedown 1
    for _ in $(seq 100); do
        grep -Eq -- '-> xdg_toplevel[@#][0-9]+\.move\(' "$work/err" && break
        sleep 0.05
    done
    sleep 0.2
    xdotool mousemove --window "$compositor" $((left + 130 * scale)) $((top - 30 * scale)) \
        sleep 0.1 mousemove --window "$compositor" $((left + 160 * scale)) $((top - 50 * scale)) \
        sleep 0.1 mouseup 1 mousemove --window "$compositor" $((output_width * scale / 2)) 4
    for _ in $(seq 50); do
        "$grab_window" "$compositor" 0 0 $((output_width * scale)) $((output_height * scale)) \
            "$work/screen.ppm"
        match=$("$headless_match" "$work/screen.ppm" "$scale" 8 place)
        [[ $match == at* ]] && read -r _ left top _ <<<"$match"
        [ "$left" -gt "$was_left" ] && [ "$top" -lt "$was_top" ] && return
        sleep 0.1
    done
    fail "expected a drag on the title bar up and to the right at scale $scale to move the window \
from ($was_left, $was_top) that way, saw: $match"
}

# The close box sits at the right end of the title bar, 12 units from the window's right edge
# and 12 above its surface. The pointer then goes back to the panel, off the next window.
close_by_close_box() {
    local scale=$1
    xdotool $(point_at $((left + (353 - 12) * scale)) $((top - 12 * scale))) click 1 \
        mousemove --window "$compositor" $((output_width * scale / 2)) 4
    expect_clean_end 10 "a click on its close box at scale $scale"
}

for scale in 1 2; do
    step "weston at scale $scale"
    weston_start "$scale"
    step "the game at scale $scale"
    if game_start "$scale"; then
        step "its title bar"
        check_title_bar "$scale"
        if [ "$scale" -eq 1 ]; then
            step "a Left key"
            check_left_key
            step "clicks on the well"
            check_click
            step "the title bar's focus"
            check_title_bar 1 active
        fi
        step "its close box"
        close_by_close_box "$scale"
        [ -s "$work/err" ] && fail "expected nothing on standard error at scale $scale, saw: \
$(cat "$work/err")"
        [ -s "$work/out" ] && fail "expected nothing on standard output at scale $scale, saw: \
$(cat "$work/out")"
    fi
    # A weston of its own for the next game: the grab could still show the last picture of the
    # game that just closed, at another place.
    weston_stop
    [ "$scale" -eq 2 ] && step "a drag on the title bar, then SIGTERM"
    if [ "$scale" -eq 2 ] && weston_start 2 && game_start 2 WAYLAND_DEBUG=client; then
        check_move 2
        step "SIGTERM"
        if kill -TERM "$pid" 2>/dev/null; then
            expect_clean_end 10 "SIGTERM"
        else
            fail "expected the game still running for SIGTERM after the drag; it had ended"
        fi
        grep -Ev '^\[ *[0-9.:]+\] ' "$work/err" >"$work/errors"
        [ -s "$work/errors" ] && fail "expected nothing but the protocol's log on standard error \
after SIGTERM, saw: $(cat "$work/errors")"
    fi
    weston_stop
done

[ "$failures" -eq 0 ] &&
    echo "Wayland: the window as the headless game draws it at scale 1 and 2 under the game's" \
        "own title bar, Left key, click, focus on the bar, close box with status 0 at both" \
        "scales, a drag on the bar moving the window, SIGTERM with status 0"
exit $((failures > 0))

#!/usr/bin/env bash
# The game's keys and size on Wayland, under weston on the test's own bare X server. A held key
# repeats at the rate and after the delay that the compositor's keyboard settings give (weston
# passes one press on, the game repeats it): each repeat of the rotate key turns the piece and
# attaches a new picture, counted in the protocol's log, at two settings. The repeat stops when
# the window loses the keyboard while the key is still held. Under weston's kiosk shell, which
# asks every window to fill its output, the game answers with its own size and its own title
# bar's and shows itself as the headless backend draws it. Run on an X server of its own (tests/lib/with_xvfb.sh).
set -u
usage="usage: wayland_input_test.sh GAME GRAB_WINDOW HEADLESS_MATCH"
game=${1:?$usage}
grab_window=${2:?$usage}
headless_match=${3:?$usage}

source "$(dirname "$0")/../lib/x11_window.sh"
source "$(dirname "$0")/../lib/weston.sh"
other=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; [ -n "$other" ] && kill "$other" 2>/dev/null
    weston_stop; rm -rf "$work"' EXIT

# Pictures the game attached to its window in the protocol's log, from line FROM on. Newer
# Wayland libraries name the queue and write # for @.
pictures_since() {
    tail -n +"$1" "$work/err" |
        grep -Ec '^\[ *[0-9.:]+\] +(\{[^}]*\} +)?-> wl_surface[@#][0-9]+\.attach\(wl_buffer'
}

# focus_game: a click on the well gives the game the keyboard, as a person's would.
focus_game() {
    xdotool mousemove --window "$compositor" $((left + 250)) $((top + 300)) click 1 \
        mousemove --window "$compositor" $((output_width / 2)) 4
    sleep 0.5
}

# hold_rotate SECONDS: holds the rotate key (Up) that long and prints how many pictures the game
# attached meanwhile.
hold_rotate() {
    local from
    from=$(($(wc -l <"$work/err") + 1))
    xdotool keydown Up sleep "$1" keyup Up
    sleep 0.2
    pictures_since "$from"
}

# For 1.3 s of holding, a press and then a repeat every 1000 / RATE ms after DELAY ms; the
# drop timer adds a picture or two, and a frame of the compositor's may merge two.
for setting in "20 300 17 27" "8 300 6 13"; do
    read -r rate delay least most <<<"$setting"
    weston_start 1 --config="$(weston_config "repeat-$rate" "[keyboard]" "repeat-rate=$rate" \
        "repeat-delay=$delay")"
    if game_start 1 WAYLAND_DEBUG=client; then
        focus_game
        seen=$(hold_rotate 1.3)
        [ "$seen" -ge "$least" ] && [ "$seen" -le "$most" ] ||
            fail "holding the rotate key 1.3 s at $rate a second after $delay ms: expected \
$least to $most pictures, saw $seen"
        if [ "$rate" = 20 ]; then
            # The keyboard goes to another X window while the key is held: weston takes it from
            # the game, whose repeat must stop at once.
            xmessage -geometry +700+0 "elsewhere" &
            other=$!
            elsewhere=$(timeout 10 xdotool search --sync --name '^xmessage$' | head -n1)
            xdotool windowfocus --sync "$compositor"
            focus_game
            xdotool keydown Up sleep 0.8
            xdotool windowfocus --sync "$elsewhere"
            sleep 0.3
            from=$(($(wc -l <"$work/err") + 1))
            sleep 1.2
            seen=$(pictures_since "$from")
            xdotool keyup Up
            kill "$other"
            wait "$other" 2>/dev/null
            other=
            [ "$seen" -le 2 ] ||
                fail "expected the repeat to stop when the game lost the keyboard; it drew \
$seen pictures in the next 1.2 s"
        fi
        kill -TERM "$pid"
        expect_clean_end 10 "SIGTERM"
    fi
    weston_stop
done

# The kiosk shell makes every window fill the output: the game keeps its own size, its title bar
# above it counted in.
weston_start 1 --shell=kiosk-shell.so
if game_start 1 WAYLAND_DEBUG=client; then
    grep -Eq "xdg_toplevel[@#][0-9]+\.configure\($output_width, $output_height," "$work/err" ||
        fail "expected weston's kiosk shell to ask for a window of its output's size"
    grep -Eq -- '-> xdg_surface[@#][0-9]+\.set_window_geometry\(0, -20, 353, 432\)' "$work/err" ||
        fail "expected the game to answer the kiosk shell with its own size, 353 x 412 under its \
title bar of 20"
    sizes=$(sed -En 's/.*create_buffer\(new id wl_buffer[@#][0-9]+, 0, ([0-9]+), ([0-9]+),.*/\1x\2/p' \
        "$work/err" | sort -u | tr '\n' ' ')
    [ "$sizes" = "353x20 353x412 " ] ||
        fail "expected frames of 353 x 412 and a title bar of 353 x 20 only, saw buffers of $sizes"
    kill -TERM "$pid"
    expect_clean_end 10 "SIGTERM under the kiosk shell"
fi
weston_stop

[ "$failures" -eq 0 ] &&
    echo "Wayland input: key repeat at the compositor's rate and delay, stopped on focus loss;" \
        "a forced size answered with the game's own"
exit $((failures > 0))
